/*
 * Writes small pictures to disk and reads them back, then feeds the writer and the reader input
 * they must refuse. The fixture gives each test a temporary directory of its own and removes it
 * with everything in it afterwards. Failures come back as false or an empty optional, with the
 * writer's reason in an optional error string.
 */
#include "platform/render/png_writer.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace atelier {
namespace {

class PngWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture running at the same time
        // do not delete each other's files.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("atelier_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string file(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

// Red grows with x and green with y, so swapped rows, columns or channels show up as wrong bytes.
// At 5 x 3 the largest values are 160 and 120, and blue stays at 194 or more, so nothing wraps
// around.
PixelImage gradient(int width, int height) {
    PixelImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                               static_cast<std::uint8_t>(200 - x - y),
                               static_cast<std::uint8_t>(x * 10)});  // mostly see-through
        }
    }
    return image;
}

TEST_F(PngWriterTest, RoundTripKeepsColourAndRowOrderAndMakesItOpaque) {
    const PixelImage written = gradient(5, 3);  // odd width: rows are not 4-byte aligned
    std::string error;
    ASSERT_TRUE(writePng(file("shot.png"), written, &error)) << error;
    EXPECT_TRUE(error.empty());

    const auto read = readPng(file("shot.png"));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->width, 5);
    ASSERT_EQ(read->height, 3);
    ASSERT_EQ(read->rgba.size(), written.rgba.size());
    for (std::size_t i = 0; i < written.rgba.size(); ++i) {
        // Every fourth byte is alpha. It was written as 0 to 40 but must come back as 255.
        const bool alpha = i % 4 == 3;
        EXPECT_EQ(read->rgba[i], alpha ? 255 : written.rgba[i]) << "byte " << i;
    }
}

TEST_F(PngWriterTest, FailuresReportTheFileAndLeaveNothingBehind) {
    const PixelImage good = gradient(2, 2);
    PixelImage shortData = good;
    // 2 x 2 pixels of 4 bytes need 16; one byte less must be refused before a file appears.
    shortData.rgba.pop_back();
    // With a width of 0 the byte count of 0 is consistent, so this is refused for being empty and
    // not for a mismatch.
    const PixelImage empty{0, 4, {}};
    struct Case {
        const char* what;
        std::string path;
        const PixelImage* image;
        const char* mentions;
    };
    const Case cases[] = {
        {"missing directory", file("no_such_dir/shot.png"), &good, "No such file"},
        {"path is a directory", dir_.string(), &good, "Is a directory"},
        {"byte count mismatch", file("short.png"), &shortData, "needs 16"},
        {"empty picture", file("empty.png"), &empty, "empty"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the checks.
        std::string error;
        EXPECT_FALSE(writePng(c.path, *c.image, &error)) << c.what;
        EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(file("short.png")));
    EXPECT_FALSE(std::filesystem::exists(file("empty.png")));
    EXPECT_FALSE(writePng(file("no_such_dir/shot.png"), good));  // no error sink: still just false
}

TEST_F(PngWriterTest, ReadingSomethingThatIsNotAPictureGivesNone) {
    EXPECT_FALSE(readPng(file("missing.png")).has_value());
    {
        std::FILE* f = std::fopen(file("junk.png").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("definitely not a picture", f);
        // Closing flushes the buffered text, so the reader meets a file with content and not an
        // empty one.
        std::fclose(f);
    }
    EXPECT_FALSE(readPng(file("junk.png")).has_value());
}

}  // namespace
}  // namespace atelier
