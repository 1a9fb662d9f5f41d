// The shipped object queues are a real game's worth, keep to the object catalogue of
// docs/content-catalogue.md, and are checked by `atelier validate` and at start-up like the levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "app/GameDocuments.h"
#include "level/config/DocumentError.h"
#include "meta/UnlockObjConfigDocument.h"
#include "platform/engine/engine.h"
#include "program/validate_command.h"
#include "save/IdList.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;

std::vector<int> numbersOf(const std::string& id) {
    std::vector<int> numbers;
    std::stringstream parts(id);
    for (std::string part; std::getline(parts, part, '_');) numbers.push_back(std::stoi(part));
    return numbers;
}

// Whether an id is one the catalogue lists: tools 1-9 in variants 1-3, paint colours that are keys of
// the level document's Colors, brush textures and nail textures 1-9, pearls 1-6 and 901-903.
bool inCatalogue(const std::string& id, const GameConfig& levels) {
    const std::vector<int> n = numbersOf(id);
    switch (n[0]) {
        case 4:
            return n[1] >= 1 && n[1] <= 9 && n[2] >= 1 && n[2] <= 3;
        case 5:
            return levels.Colors.count(n[1]) > 0;
        case 6:
        case 8:
            return n[1] >= 1 && n[1] <= 9;
        case 7:
            return (n[1] >= 1 && n[1] <= 6) || (n[1] >= 901 && n[1] <= 903);
        default:
            return false;
    }
}

TEST(ShippedUnlockObjs, EveryQueueHoldsEveryCategoryAndKeepsToTheCatalogue) {
    const GameDocuments documents = LoadGameDocuments(ShippedDataFolder());
    const UnlockObjDocuments& queues = documents.unlockObjs;
    std::map<std::string, std::vector<std::string>> ids;
    for (const auto& [position, record] : queues.progressBar.m_SingleUnlockObjs)
        ids["progress bar"].push_back(record.m_Id);
    for (const auto& [position, record] : queues.modelsTake.m_SingleUnlockObjs)
        ids["models-take"].push_back(record.m_Id);
    for (const auto& [position, record] : queues.oneOf3.m_SingleUnlockObjs)
        ids["one-of-three"].push_back(record.m_Id);

    // The bar completes every fourth level, the salesman every sixth, the lottery every fifth: each
    // queue lasts a good hundred levels.
    EXPECT_GE(ids["progress bar"].size(), 24u);
    EXPECT_GE(ids["models-take"].size(), 12u);
    EXPECT_GE(ids["one-of-three"].size(), 14u);
    for (const auto& [queue, list] : ids) {
        std::set<int> categories;
        for (const std::string& id : list) {
            categories.insert(*IdList::Category(id));
            EXPECT_TRUE(inCatalogue(id, documents.gameConfig)) << queue << " " << id;
        }
        EXPECT_EQ(categories, (std::set<int>{4, 5, 6, 7, 8})) << queue;
    }
    // The first bar is a tool, so a new player sees a model turn on the first unlock screen.
    EXPECT_EQ(IdList::Category(ids["progress bar"].front()), 4);
    for (const auto& [position, record] : queues.progressBar.m_SingleUnlockObjs)
        if (*IdList::Category(record.m_Id) == 4) {
            EXPECT_GT(record.m_ScaOnUI.x, 1.0f) << record.m_Id;
        }
}

// A copy of the shipped data with one object queue's text replaced.
struct BrokenCopy {
    BrokenCopy(const char* file, const std::string& text) {
        dir = fs::temp_directory_path() / ("atelier-unlock-validate-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::copy(ShippedDataFolder(), dir, fs::copy_options::recursive);
        std::ofstream(dir / file) << text;
    }
    ~BrokenCopy() { fs::remove_all(dir); }
    fs::path dir;
};

TEST(ShippedUnlockObjs, ABrokenQueueIsReportedByValidateAndStopsTheGame) {
    BrokenCopy copy(kUnlockObjConfigWith1Of3File,
                    "{\n  \"m_SingleUnlockObjs\": {\n    \"1\": { \"m_Id\": \"4_1_1\" },\n"
                    "    \"2\": { \"m_Id\": \"10_1\" }\n  }\n}\n");
    const std::string expected =
        "UnlockObjConfigWith1Of3.json:3: m_SingleUnlockObjs/1/m_Id: a new player already has \"4_1_1\"; an "
        "object "
        "is earned once\n"
        "UnlockObjConfigWith1Of3.json:4: m_SingleUnlockObjs/2/m_Id: \"10_1\" has category 10; the categories "
        "are 4 "
        "tools, 5 paint colours, 6 brush textures, 7 pearls and 8 nail textures\n";
    std::string out, errors;
    EXPECT_EQ(runValidate(copy.dir, out, errors), 1);
    EXPECT_EQ(errors, expected + "2 faults in " + copy.dir.string() + "\n");

    Engine engine(1);
    try {
        Game::FromDataFolder(engine, copy.dir);
        ADD_FAILURE() << "the game started on a broken queue";
    } catch (const DocumentError& error) {
        EXPECT_EQ(std::string(error.what()) + "\n", expected);
    }

    // The program itself refuses to start, with the message, and exits 1.
    const fs::path errFile = copy.dir / "stderr.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                                std::string(ATELIER_BINARY) +
                                " --headless --seconds 1 --save :memory: --data " + copy.dir.string() +
                                " >/dev/null 2>" + errFile.string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errFile);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("UnlockObjConfigWith1Of3.json:4: m_SingleUnlockObjs/2/m_Id"), std::string::npos)
        << text.str();
}

}  // namespace
}  // namespace atelier
