/*
 * Turns the furniture JSON into a FurnitureConfig while gathering faults in the JsonDocument.
 * LoadFurnitureConfig opens the file and ReadFurnitureConfig runs a short-lived FurnitureReader
 * over it, which goes from the root to each location, then to each item and its members. A fault
 * seldom ends the reading: the faulty piece is left out and the next one is read, so one run can
 * report several faults. The returned config may therefore be incomplete, and the issues tell
 * whether it can be used.
 */
#include "meta/FurnitureConfigDocument.h"

#include <set>
#include <string>

#include "level/config/StepStr.h"

namespace atelier {
namespace {

using json = nlohmann::json;
using Path = JsonDocument::Path;

// read() picks these by index, so the order must stay left, middle, right; swapping two would put
// one location's items into another's list.
constexpr const char* kLocationMembers[3] = {"m_ListOfFurnitureOfLeft", "m_ListOfFurnitureOfMiddle",
                                             "m_ListOfFurnitureOfRight"};

class FurnitureReader {
  public:
    FurnitureReader(JsonDocument& document, const KnownTemplate& known) : _doc(document), _known(known) {}

    FurnitureConfig read() {
        FurnitureConfig config;
        // Text that did not parse has no root worth walking, so the result is an empty config and
        // no further fault is added here.
        if (!_doc.parsed()) return config;
        const json& root = _doc.root();
        if (!root.is_object()) {
            _doc.fail({},
                      "the document must be an object with m_ListOfFurnitureOfLeft, "
                      "m_ListOfFurnitureOfMiddle and m_ListOfFurnitureOfRight, found " +
                          JsonDocument::KindOf(root));
            return config;
        }
        // An unknown member is reported but does not stop the reading, so faults inside the three
        // locations still come out in the same run.
        for (const auto& [key, value] : root.items()) {
            bool known = false;
            for (const char* member : kLocationMembers) known = known || key == member;
            if (!known)
                _doc.fail({key},
                          "unknown member; the document has m_ListOfFurnitureOfLeft, "
                          "m_ListOfFurnitureOfMiddle and m_ListOfFurnitureOfRight");
        }
        config.m_ListOfFurnitureOfLeft = readLocation(root, kLocationMembers[0]);
        config.m_ListOfFurnitureOfMiddle = readLocation(root, kLocationMembers[1]);
        config.m_ListOfFurnitureOfRight = readLocation(root, kLocationMembers[2]);
        return config;
    }

  private:
    // Returns the items that passed readItem, keyed by level id. A missing member gives an empty
    // list without a fault, while a member of the wrong type gives an empty list with one.
    FurnitureConfig::Items readLocation(const json& root, const char* member) {
        FurnitureConfig::Items items;
        auto it = root.find(member);
        if (it == root.end()) return items;  // nothing to buy there
        if (!it->is_object()) {
            _doc.fail({member}, "expected an object keyed by the level ids 1, 2, 3 ..., found " +
                                    JsonDocument::KindOf(*it));
            return items;
        }
        // Holds the id of each readable key, even when its item is refused below. Otherwise a bad
        // price in item 2 would also be reported as a missing level id 2.
        std::set<int> keys;
        for (const auto& [text, value] : it->items()) {
            const Path at = {member, text};
            const std::optional<int> id = ParsePlainInt(text);
            if (!id) {
                _doc.fail(
                    at, "the key " + JsonDocument::Quoted(text) + " must be a whole number written plainly");
                continue;
            }
            keys.insert(*id);
            FurnitureConfig::SingleFurniture item;
            if (readItem(at, value, item)) items[*id] = item;
        }
        // The member count is the highest id a list without gaps can have. Keys 1, 2, 4 give a
        // count of 3, and 3 is reported missing; keys 0, 1 give 2, and 2 is missing. A key that is
        // no number still counts, so "1" and "x" also report 2 as missing. The loop stops at the
        // first gap.
        const int count = static_cast<int>(it->size());
        for (int expected = 1; expected <= count; ++expected) {
            if (!keys.count(expected)) {
                _doc.fail({member}, "level ids must run from 1 to " + std::to_string(count) +
                                        " without gaps; " + std::to_string(expected) + " is missing");
                break;
            }
        }
        return items;
    }

    // Fills the item member by member and goes on after a fault, so that one pass reports the
    // faults of the whole record. When it returns false the item may be half filled, and
    // readLocation drops it.
    bool readItem(const Path& at, const json& value, FurnitureConfig::SingleFurniture& item) {
        if (!value.is_object()) {
            _doc.fail(at, "expected an object with m_ResName, m_Location and m_Price, found " +
                              JsonDocument::KindOf(value));
            return false;
        }
        bool ok = true;
        for (const auto& [member, ignored] : value.items()) {
            if (member != "m_ResName" && member != "m_Location" && member != "m_Price") {
                _doc.fail(JsonDocument::Child(at, member),
                          "unknown member; an item has m_ResName, m_Location and m_Price");
                ok = false;
            }
        }
        // The call stands before "&& ok" on purpose: the other way round, an earlier fault would
        // skip the name check through short-circuit evaluation.
        ok = readName(at, value, item.m_ResName) && ok;
        // FurnitureFacade::Upgrade uses this number as an index into the saved slots, so the range
        // is enforced here: 3 passes, 4 is refused.
        if (const std::optional<int> slot = readWhole(at, value, "m_Location", "the slot, 0 to 3")) {
            item.m_Location = *slot;
            if (*slot < 0 || *slot >= kFurnitureSlotsPerLocation) {
                _doc.fail(JsonDocument::Child(at, "m_Location"),
                          "a location has the slots 0 to 3, found " + std::to_string(*slot));
                ok = false;
            }
        } else {
            ok = false;
        }
        if (const std::optional<int> price =
                readWhole(at, value, "m_Price", "the price in coins (negative: only through a reward ad)"))
            item.m_Price = *price;
        else
            ok = false;
        return ok;
    }

    bool readName(const Path& at, const json& value, std::string& name) {
        auto it = value.find("m_ResName");
        if (it == value.end()) {
            _doc.fail(JsonDocument::Child(at, "m_ResName"), "missing; expected the item's template name");
            return false;
        }
        // The type test comes first because get<std::string>() throws on a JSON value that is not
        // a string.
        if (!it->is_string() || it->get<std::string>().empty()) {
            _doc.fail(JsonDocument::Child(at, "m_ResName"),
                      "expected the item's template name, found " +
                          (it->is_string() ? std::string("an empty string") : JsonDocument::KindOf(*it)));
            return false;
        }
        name = it->get<std::string>();
        // An empty std::function tests as false, so without a lookup any name that is not empty is
        // accepted.
        if (_known && !_known(name)) {
            _doc.fail(JsonDocument::Child(at, "m_ResName"),
                      JsonDocument::Quoted(name) + " is no object the game builds");
            return false;
        }
        return true;
    }

    // Checks only presence and type; ranges are the caller's matter. The text in `what` serves
    // only the message for a missing member.
    std::optional<int> readWhole(const Path& at, const json& value, const char* member, const char* what) {
        auto it = value.find(member);
        if (it == value.end()) {
            _doc.fail(JsonDocument::Child(at, member), std::string("missing; expected ") + what);
            return std::nullopt;
        }
        std::optional<int> number = JsonDocument::WholeNumber(*it);
        if (!number) _doc.fail(JsonDocument::Child(at, member), JsonDocument::NotAWholeNumber(*it));
        return number;
    }

    JsonDocument& _doc;
    // Held by reference, which may be to the temporary of a default argument. That works because
    // the reader lives only inside the ReadFurnitureConfig call.
    const KnownTemplate& _known;
};

}  // namespace

FurnitureConfig ReadFurnitureConfig(JsonDocument& document, const KnownTemplate& known) {
    return FurnitureReader(document, known).read();
}

FurnitureConfig LoadFurnitureConfig(const std::filesystem::path& dataFolder,
                                    std::vector<DocumentIssue>& issues, const KnownTemplate& known) {
    JsonDocument document = JsonDocument::FromFile(kFurnitureConfigFile, dataFolder / kFurnitureConfigFile);
    FurnitureConfig config = ReadFurnitureConfig(document, known);
    // The document is local and ends with this function, so its issues are moved out. Those
    // already in the caller's list stay in front.
    for (DocumentIssue& issue : document.issues()) issues.push_back(std::move(issue));
    return config;
}

}  // namespace atelier
