/*
 * Turns the three queue documents into maps keyed by queue position and records each fault at its
 * JSON path. LoadUnlockObjDocuments opens the files and passes them to ReadUnlockObjDocuments,
 * which runs one QueueReader per document: progress bar, then models-take, then one-of-three. The
 * readers share a single map of ids already met, so this order decides which document a repeated
 * id is reported in. Reading goes on after most faults so that one pass can report several. A
 * record with a fault of its own is left out of its queue, so the result may have gaps whenever
 * issues were added.
 */
#include "meta/UnlockObjConfigDocument.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "level/config/StepStr.h"

namespace atelier {
namespace {

using json = nlohmann::json;
using Path = JsonDocument::Path;

constexpr const char* kQueueMember = "m_SingleUnlockObjs";

// What a new player owns from the start (the saved category lists' defaults): earning one of these
// again would file it twice.
constexpr std::array<std::string_view, 9> kOwnedFromTheStart = {"4_1_1", "5_2", "6_1", "6_2", "7_1",
                                                                "7_2",   "8_1", "8_2", "8_3"};

// Why `id` is not one the unlock flow can show and the store can file; none when it is sound.
std::optional<std::string> idFault(const std::string& id) {
    // The id is split at each "_", so "4_2_1" gives 4, 2 and 1. A trailing "_" leaves `start`
    // equal to the length, which substr accepts and turns into an empty last part. The loop stores
    // at least one number before it ends, so numbers[0] below exists.
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = id.find('_', start);
        const std::optional<int> number =
            ParsePlainInt(std::string_view(id).substr(start, end == std::string::npos ? end : end - start));
        if (!number)
            return JsonDocument::Quoted(id) +
                   " is not an object id; expected whole numbers joined by \"_\": the category (4 to 8), the "
                   "kind and, for a tool, its variant";
        numbers.push_back(*number);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Built once, on the first call that gets this far. The texts only fill the messages; the keys
    // decide which categories are accepted.
    static const std::map<int, const char*> kCategories = {
        {4, "a tool"}, {5, "a paint colour"}, {6, "a brush texture"}, {7, "a pearl"}, {8, "a nail texture"}};
    auto category = kCategories.find(numbers[0]);
    if (category == kCategories.end())
        return JsonDocument::Quoted(id) + " has category " + std::to_string(numbers[0]) +
               "; the categories are 4 tools, 5 paint colours, 6 brush textures, 7 pearls and 8 nail "
               "textures";
    // A tool needs three parts and the other categories two: "4_2_1" and "5_3" pass, while "4_2"
    // and "5_3_1" are refused.
    const std::size_t parts = numbers[0] == 4 ? 3 : 2;
    if (numbers.size() != parts)
        return JsonDocument::Quoted(id) + " is " + category->second + " and has " + std::to_string(parts) +
               " parts: " +
               (parts == 3 ? "4, the tool (1 to 9) and its variant"
                           : std::to_string(numbers[0]) + " and its number");
    // Index 0 is skipped because the category was checked above. "5_0" is refused here.
    for (std::size_t i = 1; i < numbers.size(); ++i)
        if (numbers[i] < 1) return JsonDocument::Quoted(id) + ": the numbers after the category start at 1";
    // The part count was checked first, so numbers[1] exists. The variant has no upper limit:
    // "4_9_12" passes and "4_10_1" does not.
    if (numbers[0] == 4 && numbers[1] > 9)
        return JsonDocument::Quoted(id) + " names tool " + std::to_string(numbers[1]) +
               "; tools are numbered 1 to 9";
    return std::nullopt;
}

// Where an id was first met: its document and position.
struct FirstSeen {
    // Compared with the name of the document being read, to choose between "this queue" and the
    // other document's name in the message.
    std::string document;
    int position = 0;
};

// Reads one queue document. `withTransform` queues place a tool's model on the unlock screens.
class QueueReader {
  public:
    // Only references are kept, so the document and the map of seen ids must outlive the reader.
    QueueReader(JsonDocument& document, bool withTransform, std::map<std::string, FirstSeen>& seen)
        : _doc(document), _withTransform(withTransform), _seen(seen) {}

    // Reads in three passes: each record by itself, then the positions as a whole, then repeats of
    // ids. A wrong shape of the root or of the queue member ends the reading with an empty map.
    std::map<int, UnlockObjConfig::SingleUnlockObjWithTransform> read() {
        std::map<int, UnlockObjConfig::SingleUnlockObjWithTransform> queue;
        // An unparsed document has no root to look at; the queue stays empty and no further fault
        // is added here.
        if (!_doc.parsed()) return queue;
        const json& root = _doc.root();
        if (!root.is_object()) {
            _doc.fail({}, std::string("the document must be an object with ") + kQueueMember + ", found " +
                              JsonDocument::KindOf(root));
            return queue;
        }
        // Unknown members are reported, but they do not stop the queue itself from being read.
        for (const auto& [key, value] : root.items())
            if (key != kQueueMember)
                _doc.fail({key}, std::string("unknown member; the document has ") + kQueueMember);
        auto it = root.find(kQueueMember);
        if (it == root.end()) return queue;  // no objects: the queue offers nothing
        if (!it->is_object()) {
            _doc.fail({kQueueMember}, "expected an object keyed by the queue positions 1, 2, 3 ..., found " +
                                          JsonDocument::KindOf(*it));
            return queue;
        }
        // Holds every readable position, even one whose record is refused below. Without it a bad
        // record would also be reported as a missing position.
        std::set<int> keys;
        // JSON members come sorted by their text, which puts "10" before "2", so accepted records
        // are noted here and sorted by number later.
        std::vector<std::pair<int, Path>> inOrder;
        for (const auto& [text, value] : it->items()) {
            const Path at = {kQueueMember, text};
            const std::optional<int> position = ParsePlainInt(text);
            if (!position) {
                _doc.fail(
                    at, "the key " + JsonDocument::Quoted(text) + " must be a whole number written plainly");
                // The bad key still counts in it->size(). With the keys "1" and "x" the count is
                // 2, so position 2 is reported as missing too.
                continue;
            }
            keys.insert(*position);
            UnlockObjConfig::SingleUnlockObjWithTransform record;
            if (readRecord(at, value, record)) {
                // Both containers are filled together, so the queue.at lookup in the last pass
                // finds each noted position.
                queue[*position] = record;
                inOrder.emplace_back(*position, at);
            }
        }
        // N members fill 1..N exactly when none of those numbers is missing, so this one test also
        // catches keys that are too high or below 1. Keys 1, 2 and 4 give a count of 3, and 3 is
        // missing; keys 0 and 1 give 2, and 2 is missing. Only the first gap is told.
        const int count = static_cast<int>(it->size());
        for (int expected = 1; expected <= count; ++expected) {
            if (!keys.count(expected)) {
                _doc.fail({kQueueMember}, "queue positions must run from 1 to " + std::to_string(count) +
                                              " without gaps; " + std::to_string(expected) + " is missing");
                break;
            }
        }
        // Repeats are told at the later position, in queue order.
        std::sort(inOrder.begin(), inOrder.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [position, at] : inOrder) checkEarnedOnce(queue.at(position).m_Id, position, at);
        return queue;
    }

  private:
    // Returns true only for a record without any fault. On false, `record` may be partly filled,
    // and read() drops it.
    bool readRecord(const Path& at, const json& value,
                    UnlockObjConfig::SingleUnlockObjWithTransform& record) {
        const char* members = _withTransform ? "m_Id, m_PosOnUI, m_RotOnUI and m_ScaOnUI" : "only m_Id";
        if (!value.is_object()) {
            _doc.fail(at, std::string("expected an object record (") +
                              (_withTransform ? "an object with m_Id, m_PosOnUI, m_RotOnUI and m_ScaOnUI"
                                              : "an object with m_Id") +
                              "), found " + JsonDocument::KindOf(value));
            return false;
        }
        bool ok = true;
        // Unknown members only clear `ok`, so the id and the vectors are still checked and their
        // faults told in the same run.
        for (const auto& [member, ignored] : value.items()) {
            const bool known =
                member == "m_Id" ||
                (_withTransform && (member == "m_PosOnUI" || member == "m_RotOnUI" || member == "m_ScaOnUI"));
            if (!known) {
                _doc.fail(JsonDocument::Child(at, member),
                          std::string("unknown member; an object of this queue has ") + members);
                ok = false;
            }
        }
        auto id = value.find("m_Id");
        // Without a usable id it is unknown whether a placement is required, so the checks of this
        // record end here, as they do for the two id faults below.
        if (id == value.end()) {
            _doc.fail(JsonDocument::Child(at, "m_Id"),
                      "missing; expected the object's id, such as \"4_2_1\" or \"5_3\"");
            return false;
        }
        if (!id->is_string()) {
            _doc.fail(JsonDocument::Child(at, "m_Id"),
                      "expected a string, found " + JsonDocument::KindOf(*id));
            return false;
        }
        record.m_Id = id->get<std::string>();
        if (std::optional<std::string> fault = idFault(record.m_Id)) {
            _doc.fail(JsonDocument::Child(at, "m_Id"), *fault);
            return false;
        }
        if (!_withTransform) return ok;
        // Only a tool has a 3D model to place; the other objects show their pictures.
        const bool tool = record.m_Id.rfind("4_", 0) == 0;
        // The call stands to the left of && so that it runs even when `ok` is already false; the
        // other way round, the first bad vector would hide faults in the next ones.
        ok = readVector(at, value, "m_PosOnUI", tool, false, record.m_PosOnUI) && ok;
        ok = readVector(at, value, "m_RotOnUI", tool, false, record.m_RotOnUI) && ok;
        ok = readVector(at, value, "m_ScaOnUI", tool, true, record.m_ScaOnUI) && ok;
        return ok;
    }

    // Reads one placement vector into `out`. `required` decides only what absence means: a vector
    // that is present is checked in full for other objects as well as for tools.
    bool readVector(const Path& record, const json& value, const std::string& member, bool required,
                    bool scale, glm::vec3& out) {
        const Path at = JsonDocument::Child(record, member);
        auto it = value.find(member);
        if (it == value.end()) {
            if (required)
                _doc.fail(
                    at,
                    "missing; a tool needs its placement on the unlock screen, an object with x, y and z");
            // An optional vector that is absent counts as read, and `out` keeps its default. So
            // "5_7" without m_ScaOnUI stays at scale 1, 1, 1.
            return !required;
        }
        if (!it->is_object()) {
            _doc.fail(at, "expected an object with x, y and z, found " + JsonDocument::KindOf(*it));
            return false;
        }
        bool ok = true;
        for (const auto& [axis, ignored] : it->items()) {
            if (axis != "x" && axis != "y" && axis != "z") {
                _doc.fail(JsonDocument::Child(at, axis), "unknown member; a vector has x, y and z");
                ok = false;
            }
        }
        for (int i = 0; i < 3; ++i) {
            // 'x' + i gives "x", "y" and "z" for 0, 1 and 2, the same order as the components of
            // `out`.
            const std::string axis(1, static_cast<char>('x' + i));
            auto component = it->find(axis);
            if (component == it->end()) {
                _doc.fail(JsonDocument::Child(at, axis), "missing; expected a number");
                ok = false;
            } else if (!component->is_number()) {
                _doc.fail(JsonDocument::Child(at, axis),
                          "expected a number, found " + JsonDocument::KindOf(*component));
                ok = false;
            } else {
                out[i] = component->get<float>();
                // The test looks at the stored float, not at the written number, so a value too
                // small for a float, such as 1e-50, becomes 0 and is refused.
                if (scale && !(out[i] > 0.0f)) {
                    _doc.fail(JsonDocument::Child(at, axis),
                              "a scale must be above 0, found " + component->dump());
                    ok = false;
                }
            }
        }
        return ok;
    }

    // Reports an id that could be earned twice. The record stays in its queue all the same; only
    // the fault marks it. Ids of records refused earlier never get here, so they do not count as
    // met.
    void checkEarnedOnce(const std::string& id, int position, const Path& at) {
        const Path idAt = JsonDocument::Child(at, "m_Id");
        for (std::string_view owned : kOwnedFromTheStart) {
            if (id == owned) {
                _doc.fail(idAt, "a new player already has " + JsonDocument::Quoted(id) +
                                    "; an object is earned once");
                // Returning before the id is noted means that a second use of it gets this same
                // message, not the one about a repeat.
                return;
            }
        }
        // try_emplace leaves an existing entry alone, so each later repeat points to the first
        // place. If "5_3" is at position 2 of the progress bar and position 1 of models-take, the
        // fault goes to models-take and names position 2 of the other document.
        auto [first, added] = _seen.try_emplace(id, FirstSeen{_doc.name(), position});
        if (added) return;
        _doc.fail(idAt, JsonDocument::Quoted(id) + " is already at position " +
                            std::to_string(first->second.position) + " of " +
                            (first->second.document == _doc.name() ? std::string("this queue")
                                                                   : first->second.document) +
                            "; an object is earned once");
    }

    JsonDocument& _doc;
    bool _withTransform;
    // Shared by the readers of all three documents, which is what makes repeats across queues
    // visible.
    std::map<std::string, FirstSeen>& _seen;
};

}  // namespace

UnlockObjDocuments ReadUnlockObjDocuments(JsonDocument& progressBar, JsonDocument& modelsTake,
                                          JsonDocument& oneOf3) {
    UnlockObjDocuments documents;
    std::map<std::string, FirstSeen> seen;
    documents.progressBar.m_SingleUnlockObjs = QueueReader(progressBar, true, seen).read();
    documents.modelsTake.m_SingleUnlockObjs = QueueReader(modelsTake, true, seen).read();
    // Only the id is carried over, since this reader leaves the transform fields at their
    // defaults. The loop holds the map that read() returns by value and does not depend on the
    // temporary reader.
    for (const auto& [position, record] : QueueReader(oneOf3, false, seen).read())
        documents.oneOf3.m_SingleUnlockObjs[position] = {record.m_Id};
    return documents;
}

UnlockObjDocuments LoadUnlockObjDocuments(const std::filesystem::path& dataFolder,
                                          std::vector<DocumentIssue>& issues) {
    JsonDocument progressBar = JsonDocument::FromFile(kUnlockObjConfigWithProgressBarFile,
                                                      dataFolder / kUnlockObjConfigWithProgressBarFile);
    JsonDocument modelsTake = JsonDocument::FromFile(kUnlockObjConfigWithModelsTakeFile,
                                                     dataFolder / kUnlockObjConfigWithModelsTakeFile);
    JsonDocument oneOf3 =
        JsonDocument::FromFile(kUnlockObjConfigWith1Of3File, dataFolder / kUnlockObjConfigWith1Of3File);
    // This has to come before the issues are gathered, because the checks add their faults to the
    // documents themselves.
    UnlockObjDocuments documents = ReadUnlockObjDocuments(progressBar, modelsTake, oneOf3);
    for (const JsonDocument* document : {&progressBar, &modelsTake, &oneOf3})
        for (DocumentIssue& issue : document->issues()) issues.push_back(std::move(issue));
    return documents;
}

}  // namespace atelier
