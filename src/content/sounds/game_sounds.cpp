/*
 * Makes the game's sounds in code from noise, tones, bells and simple voices instead of loading
 * recordings. Each recipe function fills a Mix, places its sounds by start time in seconds and
 * finishes it at the loudness of its family. The recipes table ties clip names to these functions,
 * and registerGameSounds gives the library two makers per name, one for the real clip and one for
 * a silent copy. Both go through cached, which runs a recipe the first time its clip is asked for
 * and keeps the result for the life of the process, guarded by a mutex.
 */
#include "content/sounds/game_sounds.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "content/sounds/sound_synth.h"

namespace atelier {
namespace {

using synth::Band;
using synth::Envelope;
using synth::midi;
using synth::Mix;
using synth::Wave;

// Loudness by family: effects sit above the loops, and the music sits under everything.
constexpr float kEffect = 0.55f;
constexpr float kVoice = 0.36f;
constexpr float kLoop = 0.32f;
constexpr float kMusic = 0.42f;

// A soft rounded tick: the button and the roulette pointer.
void tick(Mix& m, double at, double freq, float amp) {
    // A very short noise gives the click, at half the strength of the tone that follows it. The
    // tone glides up by a quarter, from 900 to 1125 Hz for the button.
    m.noise(at, 0.012, amp * 0.5f, Envelope::pluck(0.003, 0.0005), {800, 5000}, 17);
    m.tone(at, 0.08, freq, amp, Envelope::pluck(0.022), Wave::Sine, freq * 1.25);
}

// A bubble-like pop rising in pitch.
void pop(Mix& m, double at, float amp) {
    m.tone(at, 0.14, 320, amp, Envelope::pluck(0.04, 0.002), Wave::Soft, 880);
    m.noise(at, 0.02, amp * 0.25f, Envelope::pluck(0.006, 0.001), {600, 3000}, 5);
}

// The two-note ping of a coin.
void coin(Mix& m, double at, float amp) {
    m.tone(at, 0.07, midi(83), amp, Envelope::pluck(0.05, 0.001), Wave::Soft);
    // The higher note starts 0.06 s in, while the first still has 0.01 s to run, so the two join
    // without a gap. A coin takes 0.41 s in all, which the length of a mix has to allow for.
    m.tone(at + 0.06, 0.35, midi(88), amp, Envelope::pluck(0.12, 0.001), Wave::Soft);
}

AudioClip button() {
    Mix m(0.12);
    tick(m, 0.0, 900, 1.0f);
    return m.finish(kEffect * 0.8f);
}

AudioClip popUp() {
    Mix m(0.2);
    pop(m, 0.0, 1.0f);
    return m.finish(kEffect);
}

AudioClip stepClear() {
    Mix m(1.1);
    // Note numbers of a rising C major chord, C5 to C6. Each bell is a tenth softer than the one
    // before.
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) m.bell(0.085 * i, midi(notes[i]), 1.0f - 0.1f * i, 0.35);
    return m.finish(kEffect);
}

AudioClip levelClear() {
    Mix m(1.8);
    const double lead[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i)
        m.tone(0.11 * i, 0.2, midi(lead[i]), 0.7f, Envelope::pluck(0.12), Wave::Triangle);
    // The chord enters at 0.33 s, one step of 0.11 after the third lead note, and ends at 1.73 s,
    // inside the 1.8 s mix. The small bells sparkle over it.
    for (double n : {72.0, 76.0, 79.0, 84.0})
        m.tone(0.33, 1.4, midi(n), 0.35f, Envelope{0.01, 0.5, 0.6}, Wave::Soft);
    for (int i = 0; i < 5; ++i) m.bell(0.4 + 0.12 * i, midi(91 + 2 * (i % 3)), 0.25f, 0.2);
    return m.finish(kEffect);
}

AudioClip coinShower() {
    Mix m(1.1);
    // Uneven gaps keep the coins from sounding mechanical. The last starts at 0.58 s and ends at
    // 0.99 s, within the mix, at 0.44 of the first one's strength.
    const double at[] = {0.0, 0.07, 0.16, 0.22, 0.31, 0.4, 0.47, 0.58};
    for (int i = 0; i < 8; ++i) coin(m, at[i], 1.0f - 0.08f * i);
    return m.finish(kEffect);
}

// A gentle four-bar loop at 100 beats a minute: soft chords, a plucked bass, an arpeggio and a bell melody.
AudioClip backgroundMusic() {
    // 60 seconds over 100 beats gives 0.6 s a beat, so a bar is 2.4 s and the loop 9.6 s.
    constexpr double beat = 0.6, bar = 4 * beat, length = 4 * bar;
    // The extra 1.5 s catches notes that still ring when the loop ends; foldInto later brings that
    // tail back to the start.
    Mix m(length + 1.5);
    // C major, A minor, F major and G major, one per bar. The roots below are the first note of
    // each chord an octave lower, so change both together.
    const double chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const double roots[4] = {48, 45, 41, 43};
    for (int b = 0; b < 4; ++b) {
        const double start = b * bar;
        // Each chord lasts 0.3 s into the next bar so that the changes blend.
        for (double n : chords[b])
            m.tone(start, bar + 0.3, midi(n), 0.05f, Envelope::pad(0.35, 0.5), Wave::Soft);
        for (int k = 0; k < 2; ++k)
            m.tone(start + k * 2 * beat, 1.0, midi(roots[b]), 0.14f, Envelope::pluck(0.35, 0.004),
                   Wave::Triangle);
        for (int e = 0; e < 8; ++e) {
            // Eighth notes walk through the chord an octave up, and the sixth jumps one octave
            // more. The first bar plays 72, 76, 79, 72, 76, 91, 72, 76.
            const double n = chords[b][e % 3] + 12 + (e % 6 == 5 ? 12 : 0);
            m.tone(start + e * beat / 2, 0.5, midi(n), 0.035f, Envelope::pluck(0.16, 0.003), Wave::Soft);
        }
    }
    // (note, beat) pairs of the melody, pentatonic so that nothing clashes.
    const double melody[][2] = {{76, 0}, {79, 1}, {81, 2},  {79, 3},  {76, 4},  {72, 6},  {74, 7},
                                {72, 8}, {74, 9}, {76, 10}, {79, 11}, {74, 12}, {67, 14}, {72, 15.5}};
    for (const auto& note : melody) m.bell(note[1] * beat, midi(note[0]), 0.11f, 0.45);
    // Has to come after the last note is added and before finish. Without it, the ringing of the
    // last notes would be missing when the loop starts again.
    m.foldInto(length);
    return m.finish(kMusic, true);
}

// The working sounds that loop while the player holds a tool (spraying, brushing, rubbing, ironing): a mix
// as long as the loop with a steady bed of filtered noise, fluttering `flutterRate` times a second.
Mix noiseBed(double seconds, float amp, Band band, std::uint32_t seed, double flutterRate,
             double flutterDepth) {
    Mix m(seconds);
    // No fade at either end, so the bed is equally strong up to its edges and workLoop can join
    // them without a dip. The fixed seed belongs to one sound each.
    m.noise(0.0, seconds, amp, Envelope::pad(0.0, 0.0), band, seed, flutterRate, flutterDepth);
    return m;
}

// The looping clip of such a mix, its last `seam` seconds flowing into its start.
AudioClip workLoop(Mix& m, double seam) {
    // Called once everything is in the mix, so that sounds added on top of the bed pass through
    // the seam as well.
    m.loopSeamlessly(seam);
    return m.finish(kLoop, true);
}

AudioClip spray() {
    Mix m = noiseBed(1.3, 1.0f, {900, 6500}, 101, 6.0, 0.15);
    return workLoop(m, 0.3);
}

AudioClip foamSpray() {
    Mix m = noiseBed(1.5, 1.0f, {500, 3200}, 202, 4.0, 0.2);
    // Pairs of start time and pitch. Each bubble glides up to 1.6 times its pitch, 520 to 832 Hz
    // for the first, and the last is over at 1.11 s, before the final 0.3 s that form the seam.
    const double bubbles[][2] = {{0.05, 520}, {0.21, 700}, {0.37, 610}, {0.55, 820},
                                 {0.7, 560},  {0.9, 760},  {1.05, 650}};
    for (const auto& b : bubbles)
        m.tone(b[0], 0.06, b[1], 0.25f, Envelope::pluck(0.02), Wave::Sine, b[1] * 1.6);
    return workLoop(m, 0.3);
}

AudioClip brush() {
    // Two strokes, back and forth.
    Mix m = noiseBed(1.0, 1.0f, {700, 3500}, 303, 2.5, 0.75);
    return workLoop(m, 0.2);
}

AudioClip scissors() {
    Mix m(0.5);
    // Two snips 0.25 s apart in a 0.5 s clip, so the rhythm stays even when it repeats. The last
    // one ends at 0.38 s, so the loop joins in silence and needs no seam.
    for (double at : {0.0, 0.25}) {
        m.noise(at, 0.05, 0.8f, Envelope::pluck(0.012, 0.001), {2500, 9000}, 404);
        m.tone(at + 0.01, 0.12, 3100, 0.25f, Envelope::pluck(0.03, 0.001), Wave::Sine, 2900);
    }
    return m.finish(kLoop, true);
}

AudioClip rubbing() {
    Mix m = noiseBed(1.2, 1.0f, {250, 1300}, 505, 3.3, 0.6);
    return workLoop(m, 0.2);
}

AudioClip ironing() {
    // Steam over the iron's low hum.
    Mix m = noiseBed(1.8, 0.8f, {2000, 8000}, 606, 1.25, 0.5);
    // Runs the whole length without a fade, like the noise, so the hum does not pulse with each
    // repeat.
    m.tone(0.0, 1.8, 110, 0.08f, Envelope::pad(0.0, 0.0), Wave::Soft);
    return workLoop(m, 0.3);
}

AudioClip ironShow() {
    Mix m(0.8);
    m.noise(0.0, 0.4, 1.0f, Envelope{0.02, 0.2, 0.12}, {1500, 7000}, 707);
    m.bell(0.22, midi(88), 0.5f, 0.25);
    return m.finish(kEffect * 0.9f);
}

AudioClip puzzle() {
    Mix m(0.35);
    m.noise(0.0, 0.02, 1.0f, Envelope::pluck(0.006, 0.0005), {900, 2500}, 808);
    // Two notes a fifth apart, the upper one softer and shorter, right after the click of the
    // noise.
    m.tone(0.005, 0.3, midi(81), 0.5f, Envelope::pluck(0.09), Wave::Soft);
    m.tone(0.005, 0.3, midi(88), 0.2f, Envelope::pluck(0.06), Wave::Sine);
    return m.finish(kEffect);
}

AudioClip necklace() {
    Mix m(0.6);
    m.bell(0.0, 2637, 0.7f, 0.12);
    m.bell(0.06, 3520, 0.45f, 0.1);
    return m.finish(kEffect * 0.85f);
}

AudioClip shutter() {
    Mix m(0.32);
    // Two clicks 0.09 s apart, the first with a low thump that falls from 140 to 90 Hz.
    m.noise(0.0, 0.03, 1.0f, Envelope::pluck(0.008, 0.0005), {1200, 8000}, 909);
    m.tone(0.0, 0.06, 140, 0.5f, Envelope::pluck(0.02, 0.001), Wave::Sine, 90);
    m.noise(0.09, 0.05, 0.8f, Envelope::pluck(0.012, 0.0005), {1500, 9000}, 910);
    return m.finish(kEffect);
}

// A little cry when the glue tugs at the fluff: a voice sliding down, or a squeak.
AudioClip ouch(int which) {
    Mix m(0.5);
    if (which == 1)
        m.voice(0.0, 0.38, 660, 450, 1.0f, 800, 1250);
    else {
        m.voice(0.0, 0.14, 820, 990, 1.0f, 500, 2300);
        m.voice(0.12, 0.24, 990, 700, 1.0f, 500, 2300);
    }
    return m.finish(kVoice);
}

AudioClip angry() {
    Mix m(0.6);
    m.voice(0.0, 0.2, midi(69), midi(68), 1.0f, 600, 1000, 0.1);
    m.voice(0.2, 0.35, midi(65), midi(62), 1.0f, 600, 1000, 0.1);
    return m.finish(kVoice);
}

AudioClip happySpin() {
    Mix m(0.75);
    m.voice(0.0, 0.7, 480, 980, 1.0f, 700, 1800, 0.35);
    return m.finish(kVoice);
}

AudioClip happyClap() {
    Mix m(0.95);
    // Each clap gets its own seed, 1100 to 1105, so that the six are not copies of one noise.
    for (int i = 0; i < 6; ++i)
        m.noise(0.13 * i, 0.05, 0.9f, Envelope::pluck(0.015, 0.001), {700, 2600},
                1100 + static_cast<std::uint32_t>(i));
    m.voice(0.05, 0.2, midi(72), midi(72), 0.7f, 750, 1700);
    m.voice(0.25, 0.4, midi(76), midi(77), 0.7f, 750, 1700);
    return m.finish(kVoice);
}

AudioClip happyThumbsUp() {
    Mix m(0.55);
    m.voice(0.0, 0.18, midi(67), midi(67), 1.0f, 400, 2000, 0.1);
    m.voice(0.18, 0.32, midi(74), midi(75), 1.0f, 700, 1800);
    return m.finish(kVoice);
}

AudioClip piggyBank() {
    Mix m(0.8);
    pop(m, 0.0, 1.0f);
    for (int i = 0; i < 3; ++i) coin(m, 0.12 + 0.09 * i, 0.6f);
    return m.finish(kEffect);
}

AudioClip furnitureUpgrade() {
    Mix m(1.2);
    // Steps of seven semitones, wrapped into two octaves and raised by two after every four bells:
    // 72, 79, 86, 93, then 78. The division i / 4 is meant to drop the remainder.
    for (int i = 0; i < 12; ++i) m.bell(0.04 * i, midi(72 + (i * 7) % 24 + (i / 4) * 2), 0.4f, 0.25);
    for (double n : {72.0, 76.0, 79.0})
        m.tone(0.0, 1.0, midi(n), 0.12f, Envelope::pad(0.25, 0.5), Wave::Soft);
    return m.finish(kEffect);
}

AudioClip storeUnlock() {
    Mix m(0.9);
    const double notes[] = {88, 92, 95, 100};
    for (int i = 0; i < 4; ++i) m.bell(0.06 * i, midi(notes[i]), 0.6f, 0.2);
    return m.finish(kEffect);
}

AudioClip itemToStore() {
    Mix m(0.75);
    pop(m, 0.0, 0.8f);
    m.noise(0.1, 0.5, 0.6f, Envelope{0.15, 0.25, 0.0}, {800, 4000}, 1200, 0.0, 0.0);
    // Glides from 500 to 1400 Hz alongside the noise, which gives the sense of something flying
    // off after the pop.
    m.tone(0.1, 0.5, 500, 0.15f, Envelope{0.15, 0.25, 0.0}, Wave::Sine, 1400);
    return m.finish(kEffect);
}

AudioClip unlockScreen() {
    Mix m(1.1);
    pop(m, 0.0, 0.7f);
    m.tone(0.08, 0.18, midi(72), 0.5f, Envelope::pluck(0.12), Wave::Triangle);
    m.tone(0.22, 0.18, midi(79), 0.5f, Envelope::pluck(0.12), Wave::Triangle);
    for (double n : {72.0, 76.0, 79.0, 84.0})
        m.tone(0.36, 0.7, midi(n), 0.25f, Envelope{0.01, 0.3, 0.35}, Wave::Soft);
    return m.finish(kEffect);
}

AudioClip progressGrows() {
    Mix m(1.1);
    // Ten ticks, each an eighth of an octave higher: 600 Hz at first, 1200 at the ninth and about
    // 1309 at the last. The 8.0 matters, since whole-number division would hold the pitch at 600
    // for eight ticks.
    for (int i = 0; i < 10; ++i) tick(m, 0.1 * i, 600.0 * std::pow(2.0, i / 8.0), 0.7f + 0.03f * i);
    return m.finish(kEffect * 0.85f);
}

AudioClip roulettePointer() {
    Mix m(0.06);
    tick(m, 0.0, 1800, 1.0f);
    return m.finish(kEffect * 0.7f);
}

using Recipe = AudioClip (*)();

// The table is made on the first call and then shared. Its keys point at string literals, so views
// of them stay valid for the whole run. A name has to match the requested clip to the letter,
// spaces included.
const std::map<std::string_view, Recipe>& recipes() {
    static const std::map<std::string_view, Recipe> table = {
        {"按钮_AudNor", button},
        {"弹出_AudNor", popUp},
        {"步骤完成_AudNor", stepClear},
        {"关卡完成_AudNor", levelClear},
        {"收集钞票_AudFre", coinShower},
        {"背景_AudBb", backgroundMusic},
        {"喷_AudBb", spray},
        {"喷泡沫_AudBb", foamSpray},
        {"刷2_AudBb", brush},
        {"剪2_AudBb", scissors},
        {"擦衣服去指甲盖_AudBb", rubbing},
        {"熨衣服_AudBb", ironing},
        {"熨斗展示_AudNor", ironShow},
        {"拼图_AudNor", puzzle},
        {"项链_AudNor", necklace},
        {"照相_咔嚓_AudNor", shutter},
        {"粘毛_女叫声1_AudNor", [] { return ouch(1); }},
        {"粘毛_女叫声2_AudNor", [] { return ouch(2); }},
        {"女_生气_ 跳过VIP时_AudNor", angry},
        {"女_高兴 _转圈_AudNor", happySpin},
        {"女_高兴_鼓掌_AudNor", happyClap},
        {"女_高兴_点赞_AudNor", happyThumbsUp},
        {"存钱罐界面弹出_AudNor", piggyBank},
        {"家装升级物品出现_AudNor", furnitureUpgrade},
        {"仓库物品解锁_AudNor", storeUnlock},
        {"物品弹出飞向仓库_AudNor", itemToStore},
        {"物品解锁界面弹出_AudNor", unlockScreen},
        {"结算物品进度增长时_AudNor", progressGrows},
        {"转盘指针_AudNor", roulettePointer},
    };
    return table;
}

// Built once per process: every engine (each test, each run) shares the samples. The silent copies, of the
// same lengths, are kept apart from the real clips.
AudioClip cached(std::string_view name, Recipe recipe, bool silent) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> built[2];
    // Held while the recipe runs, so two threads asking for the same clip cannot both build it. A
    // recipe must therefore not call cached itself, as this mutex cannot be locked twice by one
    // thread.
    std::lock_guard lock(mutex);
    auto& kept = built[silent ? 1 : 0];
    // The map's std::less<> lets it be searched with the view directly, without making a string
    // for each lookup.
    auto it = kept.find(name);
    if (it == kept.end()) {
        // Must stay alive until the recipe has run, so it is declared outside the inner if. It
        // ends with this block, and a real clip built later is not affected.
        std::optional<synth::LengthsOnly> lengthsOnly;
        if (silent) lengthsOnly.emplace();
        it = kept.emplace(std::string(name), std::make_shared<const AudioClip>(recipe())).first;
    }
    return *it->second;
}

}  // namespace

// Lists the names in the table's sorted order, which is by bytes and not by family of sound.
const std::vector<std::string_view>& gameSoundNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, recipe] : recipes()) out.push_back(name);
        return out;
    }();
    return names;
}

void registerGameSounds(ClipLibrary& library) {
    // The lambdas copy the name and the function pointer, so they do not depend on this loop.
    // Nothing is synthesised here; that waits until one of them is called.
    for (const auto& [name, recipe] : recipes())
        library.add(
            std::string(name), [name = name, recipe = recipe] { return cached(name, recipe, false); },
            [name = name, recipe = recipe] { return cached(name, recipe, true); });
}

}  // namespace atelier
