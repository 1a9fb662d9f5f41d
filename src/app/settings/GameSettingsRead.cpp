/*
 * Copies the values of a parsed settings document over settings structs that already hold values,
 * checking each on the way. ReadGameSettings walks the structs with visitSettingsFields;
 * SettingsReader picks a readValue overload by the field's type and goes back into readRecord for
 * a nested record. Faults are gathered in the shared JsonDocument with the path they belong to, so
 * one run can report many of them. Rules on layers, scenes and coins are checked after the walk,
 * on the merged result, and LoadGameSettings turns whatever was gathered into one exception.
 */
#include "app/settings/GameSettingsRead.h"

#include <cmath>
#include <limits>
#include <set>

#include <glm/gtc/quaternion.hpp>

namespace atelier {
namespace {

using json = nlohmann::json;
using Path = JsonDocument::Path;

// Layers the named layers must leave alone: the UI's, the pendant target's and the razor blade's.
constexpr int kReservedLayers[] = {5, 13, 14};
// Valid numbers are 0 to 31; checkLayers spells that range out in its message, so the two change
// together.
constexpr int kLayerCount = 32;
// The largest size of any tuned number (a distance, a speed, a time): far past every sensible value, far
// below where a float loses its whole part.
constexpr double kLargestSetting = 1e6;
// Kept as text because std::to_string(1e6) gives "1000000.000000"; it must stay equal to
// kLargestSetting.
constexpr const char* kLargestSettingText = "1000000";

// Takes the path by value, so the caller's own path is unchanged and can be extended again for the
// next sibling.
Path child(Path path, std::string key) {
    path.push_back(std::move(key));
    return path;
}

// Holds the document by reference and must not outlive it; ReadGameSettings uses one as a
// temporary for a single call.
class SettingsReader {
  public:
    explicit SettingsReader(JsonDocument& document) : _doc(document) {}

    // Works in two passes: the first goes over the record's fields and reads those the object has,
    // the second goes over the object's members and faults each one no field claimed. A misspelt
    // name is therefore reported, with the list of valid ones, instead of silently leaving the
    // default in place.
    template <class Record>
    void readRecord(const json& object, const Path& at, Record& record) {
        if (!object.is_object()) {
            _doc.fail(at, "expected an object of settings, found " + JsonDocument::KindOf(object));
            return;
        }
        std::set<std::string> known;
        std::string names;
        visitSettingsFields(record, [&](const char* name, auto& field) {
            known.insert(name);
            names += names.empty() ? name : std::string(", ") + name;
            if (auto it = object.find(name); it != object.end()) readValue(*it, child(at, name), field);
        });
        for (const auto& [key, ignored] : object.items())
            if (!known.count(key))
                _doc.fail(child(at, key), names.empty() ? "unknown setting; this record has no settings"
                                                        : "unknown setting; this record has " + names);
    }

  private:
    void readValue(const json& value, const Path& at, int& out) {
        if (const auto number = JsonDocument::WholeNumber(value))
            out = *number;
        else
            _doc.fail(at, JsonDocument::NotAWholeNumber(value));
    }
    void readValue(const json& value, const Path& at, float& out) {
        if (const auto number = settingNumber(value, at)) {
            // Zero is allowed. The test sees only the last path element and is case-sensitive, so
            // "time" in a curve key does not count as a duration and may be negative.
            if (*number < 0 && isDuration(at)) {
                _doc.fail(at, "a time cannot be negative, found " + value.dump());
                return;
            }
            out = *number;
        }
    }
    // A tuned number: finite and within kLargestSetting; none (with the fault) otherwise.
    std::optional<float> settingNumber(const json& value, const Path& at) {
        if (!value.is_number()) {
            _doc.fail(at, "expected a number, found " + JsonDocument::KindOf(value));
            return std::nullopt;
        }
        const double number = value.get<double>();
        // The bound is inclusive: 1000000 passes and 1000001 does not. It is tested on the double,
        // before narrowing to float can round the number.
        if (!std::isfinite(number) || std::abs(number) > kLargestSetting) {
            _doc.fail(at, "the number " + Abridged(value.dump()) + " is out of range; settings run from -" +
                              kLargestSettingText + " to " + kLargestSettingText);
            return std::nullopt;
        }
        return static_cast<float>(number);
    }
    // Needs room for `count` floats in `out`. When it returns false some of them may be unset, so
    // callers use the array only on true.
    bool numbers(const json& value, const Path& at, std::size_t count, const char* shape, float* out) {
        if (!value.is_array() || value.size() != count) {
            std::string found = JsonDocument::KindOf(value);
            if (value.is_array())
                found += " of " + std::to_string(value.size()) + (value.size() == 1 ? " number" : " numbers");
            _doc.fail(at, std::string("expected ") + shape + " of " + std::to_string(count) +
                              " numbers, found " + found);
            return false;
        }
        bool ok = true;
        // Goes on after a bad element, so each bad one gets a fault under its own index.
        for (std::size_t i = 0; i < count; ++i) {
            const auto number = settingNumber(value[i], child(at, std::to_string(i)));
            if (number) out[i] = *number;
            // This asks whether a number was read, not whether it is nonzero, so an element of 0
            // counts as a success.
            ok = ok && number;
        }
        return ok;
    }
    // Settings that are lengths of time: their names end in "Time" or "Interval".
    static bool isDuration(const Path& at) {
        const std::string& name = at.empty() ? std::string() : at.back();
        return name.ends_with("Time") || name.ends_with("Interval");
    }
    void readValue(const json& value, const Path& at, glm::vec3& out) {
        float v[3];
        if (numbers(value, at, 3, "a vector [x, y, z]", v)) out = {v[0], v[1], v[2]};
    }
    void readValue(const json& value, const Path& at, glm::quat& out) {
        float v[4];
        if (!numbers(value, at, 4, "a rotation [x, y, z, w]", v)) return;
        // The glm constructor takes w first, while the asset writes it last.
        const glm::quat q(v[3], v[0], v[1], v[2]);
        const float length = glm::length(q);
        // The negated comparison also rejects a NaN length, which `length <= 1e-6f` would let
        // through.
        if (!(length > 1e-6f) || !std::isfinite(length)) {
            _doc.fail(at, "the rotation [0, 0, 0, 0] is no rotation; identity is [0, 0, 0, 1]");
            return;
        }
        // The asset need not give a unit rotation: [0, 0, 0, 2] has length 2 and is stored as [0,
        // 0, 0, 1].
        out = q / length;
    }
    void readValue(const json& value, const Path& at, AnimationCurve& out) {
        if (!value.is_array() || value.empty()) {
            _doc.fail(
                at,
                "expected a curve: a list of keys {\"time\", \"value\", \"inTangent\", \"outTangent\"}, "
                "found " +
                    JsonDocument::KindOf(value));
            return;
        }
        // Keys collect in a local list, so the return on a key that is no object leaves the old
        // curve whole.
        std::vector<CurveKey> keys;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Path keyAt = child(at, std::to_string(i));
            const json& key = value[i];
            if (!key.is_object()) {
                _doc.fail(
                    keyAt,
                    "expected a curve key {\"time\", \"value\", \"inTangent\", \"outTangent\"}, found " +
                        JsonDocument::KindOf(key));
                return;
            }
            CurveKey parsed;
            // Ties each member name to the float it fills, so all four share the range check of
            // the float overload. A tangent left out keeps the value a new CurveKey starts with.
            const std::pair<const char*, float*> members[] = {{"time", &parsed.time},
                                                              {"value", &parsed.value},
                                                              {"inTangent", &parsed.inTangent},
                                                              {"outTangent", &parsed.outTangent}};
            for (const auto& [name, field] : members) {
                auto it = key.find(name);
                if (it == key.end()) {
                    // Through string_view the characters are compared; == on two const char* would
                    // compare addresses.
                    if (std::string_view(name) == "time" || std::string_view(name) == "value")
                        _doc.fail(child(keyAt, name), "missing; a curve key needs its time and value");
                    continue;
                }
                readValue(*it, child(keyAt, name), *field);
            }
            for (const auto& [member, ignored] : key.items())
                if (member != "time" && member != "value" && member != "inTangent" && member != "outTangent")
                    _doc.fail(child(keyAt, member), "unknown member of a curve key");
            keys.push_back(parsed);
        }
        out = AnimationCurve(std::move(keys));
    }
    // Takes the field types that have no overload above and treats them as nested records. For
    // int, float and the other listed types the plain overload wins over the template.
    template <class Record>
    void readValue(const json& value, const Path& at, Record& record) {
        readRecord(value, at, record);
    }

    JsonDocument& _doc;
};

// Judges the merged values, so a layer the asset leaves out is checked as well; the default 0
// passes, 13 is reserved and 32 does not exist.
void checkLayers(JsonDocument& document, Module_LayerIndex& layers) {
    const Path at = {"m_LayerAndTagSettings", "layerIndexSettings"};
    visitSettingsFields(layers, [&](const char* name, int& layer) {
        if (layer < 0 || layer >= kLayerCount) {
            document.fail(child(at, name),
                          "layer " + std::to_string(layer) + " does not exist; layers are 0-31");
            return;
        }
        for (int reserved : kReservedLayers)
            if (layer == reserved)
                document.fail(child(at, name), "layer " + std::to_string(layer) +
                                                   " is kept for the UI (5), the pendant target (13) and the "
                                                   "razor blade (14); choose another");
    });
}

}  // namespace

void ReadGameSettings(JsonDocument& document, GameSettingsInstaller& settings) {
    if (!document.parsed()) return;
    SettingsReader(document).readRecord(document.root(), {}, settings);
    checkLayers(document, settings.m_LayerAndTagSettings.layerIndexSettings);
    const Module_SceneIndex& scenes = settings.m_SceneIndexSetttings;
    if (scenes.InitScene < 0)
        document.fail({"m_SceneIndexSetttings", "InitScene"}, "a scene's build index is 0 or more");
    // Defaults take part here: an asset that only sets InitScene to 1 meets MainScene's default of
    // 1, and the fault is placed on MainScene.
    if (scenes.MainScene < 0 || scenes.MainScene == scenes.InitScene)
        document.fail({"m_SceneIndexSetttings", "MainScene"},
                      "the main scene needs a build index of its own, 0 or more and not InitScene's");
    if (settings.m_InitDataSettings.InitialCoin < 0)
        document.fail({"m_InitDataSettings", "InitialCoin"}, "a new player cannot start in debt");
}

GameSettingsInstaller LoadGameSettings(const std::filesystem::path& dataFolder) {
    GameSettingsInstaller settings;
    JsonDocument document = JsonDocument::FromFile(kGameSettingsFile, dataFolder / kGameSettingsFile);
    ReadGameSettings(document, settings);
    // Has to come before the return: after a fault `settings` may hold a mixture of new values and
    // defaults.
    ThrowIfAny(document.issues());
    return settings;
}

}  // namespace atelier
