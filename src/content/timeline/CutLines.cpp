#include "content/timeline/CutLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace atelier::content {
namespace {

constexpr float kAboveCloth = 0.008f;    // the dashes stand this far off the cloth
constexpr float kCuffTrim = 0.03f;       // a cuff is trimmed this far above its edge
constexpr float kRingGap = 0.06f;        // points closer than this belong to one ring
constexpr float kTakenUp = 0.01f;        // a finished edge this much higher counts as a cut
constexpr const char* kPieces[] = {"Cloth_Main", "Cloth_Skirt", "Cloth_Trousers"};

const Mesh* pieceMesh(GameObject* garment, const char* piece) {
    Transform* found = garment ? garment->transform().find(piece) : nullptr;
    auto* renderer = found ? found->gameObject().getComponent<SkinnedMeshRenderer>() : nullptr;
    return renderer ? renderer->sharedMesh.get() : nullptr;
}

float lowest(const Mesh& mesh) {
    float y = INFINITY;
    for (const Vector3& p : mesh.positions) y = std::min(y, p.y);
    return y;
}

// Where the mesh's edges cross the height `y`.
std::vector<Vector3> crossSection(const Mesh& mesh, float y) {
    std::vector<Vector3> out;
    auto edge = [&](std::uint32_t a, std::uint32_t b) {
        const Vector3 p = mesh.positions[a];
        const Vector3 q = mesh.positions[b];
        if ((p.y - y) * (q.y - y) > 0.0f || p.y == q.y) return;
        const float t = (y - p.y) / (q.y - p.y);
        out.push_back(p + (q - p) * t);
    };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        edge(mesh.indices[i], mesh.indices[i + 1]);
        edge(mesh.indices[i + 1], mesh.indices[i + 2]);
        edge(mesh.indices[i + 2], mesh.indices[i]);
    }
    return out;
}

// Splits points into rings: a point joins the ring of any point within kRingGap.
std::vector<std::vector<Vector3>> rings(const std::vector<Vector3>& points) {
    std::vector<int> ring(points.size(), -1);
    int count = 0;
    for (std::size_t seed = 0; seed < points.size(); ++seed) {
        if (ring[seed] >= 0) continue;
        ring[seed] = count;
        std::vector<std::size_t> open{seed};
        while (!open.empty()) {
            const std::size_t at = open.back();
            open.pop_back();
            for (std::size_t j = 0; j < points.size(); ++j)
                if (ring[j] < 0 && glm::distance(points[at], points[j]) < kRingGap) {
                    ring[j] = count;
                    open.push_back(j);
                }
        }
        ++count;
    }
    std::vector<std::vector<Vector3>> out(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < points.size(); ++i) out[static_cast<std::size_t>(ring[i])].push_back(points[i]);
    return out;
}

// Angle round the ring's centre, 0 at the front (+z), rising toward the model's left (+x).
float angleOf(const Vector3& p, const Vector3& centre) {
    return std::atan2(p.x - centre.x, p.z - centre.z);
}

// The two halves of a ring, each from the front to the back.
void addRingLines(std::vector<Vector3> ring, std::vector<CutLine>& out) {
    if (ring.size() < 6) return;
    Vector3 centre{0.0f};
    for (const Vector3& p : ring) centre += p;
    centre /= static_cast<float>(ring.size());
    std::sort(ring.begin(), ring.end(),
              [&](const Vector3& a, const Vector3& b) { return angleOf(a, centre) < angleOf(b, centre); });
    // The radius at an angle, read from the sorted section (wrapping round).
    auto at = [&](float angle) {
        std::size_t hi = 0;
        while (hi < ring.size() && angleOf(ring[hi], centre) < angle) ++hi;
        const Vector3& a = ring[(hi + ring.size() - 1) % ring.size()];
        const Vector3& b = ring[hi % ring.size()];
        const Vector3 flatA{a.x - centre.x, 0.0f, a.z - centre.z};
        const Vector3 flatB{b.x - centre.x, 0.0f, b.z - centre.z};
        const float radius = 0.5f * (glm::length(flatA) + glm::length(flatB)) + kAboveCloth;
        const Vector3 dir{std::sin(angle), 0.0f, std::cos(angle)};
        return std::pair{centre + dir * radius, dir};
    };
    constexpr int kSteps = 24;
    constexpr float kPi = std::numbers::pi_v<float>;
    for (float side : {1.0f, -1.0f}) {
        CutLine line;
        line.centre = centre;
        for (int i = 0; i <= kSteps; ++i) {
            // Stop just short of the back so the two halves meet without sharing a dash.
            const float angle = side * kPi * (0.02f + 0.96f * static_cast<float>(i) / kSteps);
            auto [point, dir] = at(angle);
            line.points.push_back(point);
            line.outward.push_back(dir);
        }
        out.push_back(std::move(line));
    }
}

void addSectionLines(const Mesh& mesh, float y, std::vector<CutLine>& out) {
    auto found = rings(crossSection(mesh, y));
    // Left to right across the model, so legs and sleeves are cut in a steady order.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.front().x > b.front().x; });
    for (auto& ring : found) addRingLines(std::move(ring), out);
}

}  // namespace

float CutLine::length() const {
    float sum = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) sum += glm::distance(points[i - 1], points[i]);
    return sum;
}

std::vector<CutLine> garmentCutLines(Resources& resources, int number) {
    GameObject* unfinished = resources.loadTemplate("Clothes_Initial_" + std::to_string(number));
    GameObject* finished = resources.loadTemplate("Clothes_Finish_" + std::to_string(number));
    std::vector<CutLine> lines;
    for (const char* piece : kPieces) {
        const Mesh* before = pieceMesh(unfinished, piece);
        const Mesh* after = pieceMesh(finished, piece);
        if (!before || !after) continue;
        const float edge = lowest(*after);
        if (edge > lowest(*before) + kTakenUp) addSectionLines(*before, edge, lines);
    }
    if (!lines.empty()) return lines;
    for (const char* piece : kPieces)
        if (const Mesh* before = pieceMesh(unfinished, piece)) {
            const float edge = lowest(*before) + kCuffTrim;
            std::vector<CutLine> cuffs;
            addSectionLines(*before, edge, cuffs);
            if (!cuffs.empty() && (lines.empty() || cuffs.front().points.front().y < lines.front().points.front().y))
                lines = std::move(cuffs);
        }
    return lines;
}

}  // namespace atelier::content
