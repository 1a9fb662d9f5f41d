/*
 * Checks the clips that registerGameSounds puts in a ClipLibrary: that they are there by name, how
 * loud and how smooth their samples are, and how long they last. Each test fills libraries of its
 * own, then walks either a written-out list or gameSoundNames(). The ending of a name picks the
 * rules, since _AudBb clips are held to loop limits and the others to one-shot limits. The last
 * test depends on the order of lookups, because a silent copy is expected only until the real clip
 * has been asked for.
 */
#include "content/sounds/game_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace atelier {
namespace {

// The length test has to come first: the sizes are unsigned, so a shorter text would wrap the
// subtraction to a huge start and substr would throw.
bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Every clip the game asks for somewhere, as the screens and steps name them.
TEST(GameSoundsTest, EveryClipTheGamePlaysIsThere) {
    ClipLibrary library;
    registerGameSounds(library);
    for (const char* name : {"按钮_AudNor",
                             "弹出_AudNor",
                             "步骤完成_AudNor",
                             "关卡完成_AudNor",
                             "收集钞票_AudFre",
                             "背景_AudBb",
                             "喷_AudBb",
                             "喷泡沫_AudBb",
                             "刷2_AudBb",
                             "剪2_AudBb",
                             "擦衣服去指甲盖_AudBb",
                             "熨衣服_AudBb",
                             "熨斗展示_AudNor",
                             "拼图_AudNor",
                             "项链_AudNor",
                             "照相_咔嚓_AudNor",
                             "粘毛_女叫声1_AudNor",
                             "粘毛_女叫声2_AudNor",
                             "女_生气_ 跳过VIP时_AudNor",
                             "女_高兴 _转圈_AudNor",
                             "女_高兴_鼓掌_AudNor",
                             "女_高兴_点赞_AudNor",
                             "存钱罐界面弹出_AudNor",
                             "家装升级物品出现_AudNor",
                             "仓库物品解锁_AudNor",
                             "物品弹出飞向仓库_AudNor",
                             "物品解锁界面弹出_AudNor",
                             "结算物品进度增长时_AudNor",
                             "转盘指针_AudNor"})
        EXPECT_TRUE(library.contains(name)) << name;
    // Only the counts are compared. A name that is listed but not registered, or registered but
    // not listed, makes them differ; one of each would cancel out.
    EXPECT_EQ(gameSoundNames().size(), library.names().size());
}

// Pleasant means, at least: not too loud, no offset, no click where a sound starts, ends or loops.
TEST(GameSoundsTest, EveryClipIsShortSoftAndClickFree) {
    ClipLibrary library;
    registerGameSounds(library);
    for (std::string_view name : gameSoundNames()) {
        SCOPED_TRACE(std::string(name));
        AudioClipPtr clip = library.find(name);
        ASSERT_TRUE(clip);
        // The mean below divides by the size, and front() and back() need at least one sample.
        ASSERT_FALSE(clip->samples.empty());
        const auto& s = clip->samples;
        int peak = 0;
        double sum = 0;
        for (std::int16_t v : s) {
            // Widened to int so that even -32768 has a positive counterpart.
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            sum += v;
        }
        // In whole samples the peak must lie from 8192 to 18349.
        EXPECT_GT(peak, 0.25 * 32767);
        EXPECT_LE(peak, 0.56 * 32767);
        EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.005 * 32767) << "no offset";
        const bool looping = endsWith(name, "_AudBb");
        if (looping) {
            // The loop point is as smooth as the clip's own steps.
            const int wrap = std::abs(s.front() - s.back());
            int largestStep = 0;
            for (std::size_t i = 1; i < s.size(); ++i)
                largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
            // The jump from the last sample back to the first may exceed the clip's own largest
            // step by 64: with a largest step of 900, a wrap of 964 still passes.
            EXPECT_LE(wrap, largestStep + 64);
            EXPECT_GE(clip->seconds(), 0.4);
        } else {
            EXPECT_LT(std::abs(s.front()), 64);
            EXPECT_LT(std::abs(s.back()), 64);
            EXPECT_LE(clip->seconds(), 2.0) << "one-shots are short";
        }
    }
    EXPECT_GE(library.find("背景_AudBb")->seconds(), 8.0) << "the music is a real loop, not a jingle";
}

// A headless run keeps time with the silent copies: each must last exactly as long as the real clip, or
// the recorded runs would change.
TEST(GameSoundsTest, SilentCopiesLastAsLongAsTheClips) {
    ClipLibrary library;
    registerGameSounds(library);
    for (std::string_view name : gameSoundNames()) {
        SCOPED_TRACE(std::string(name));
        // A new library for each name, so that no earlier lookup has left the real clip in it.
        ClipLibrary silentFirst;
        registerGameSounds(silentFirst);
        const AudioClipPtr silent = silentFirst.find(name, false);
        const AudioClipPtr real = library.find(name);
        ASSERT_TRUE(silent && real);
        // An equal number of samples at an equal rate makes an equal length in time.
        EXPECT_EQ(silent->samples.size(), real->samples.size());
        EXPECT_EQ(silent->sampleRate, real->sampleRate);
        EXPECT_EQ(silent->name, real->name);
        EXPECT_TRUE(
            std::all_of(silent->samples.begin(), silent->samples.end(), [](auto s) { return s == 0; }));
        // Once the real clip is there, it serves both.
        EXPECT_EQ(library.find(name, false), real);
    }
}

}  // namespace
}  // namespace atelier
