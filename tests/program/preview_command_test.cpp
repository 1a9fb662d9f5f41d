/*
 * Checks the preview command from its arguments to the picture it writes. One test parses the
 * arguments alone; the others call runPreviewCommand directly, read the PNG back and judge it by
 * size and number of tones, or expect exit code 1 for bad input. The pictures go to the temporary
 * folder and are removed after use.
 */
#include "program/preview_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/render/png_writer.h"
#include "program/command_line.h"

namespace atelier {
namespace {

// The name is part of the path, so each asset gets a file of its own.
std::string tempPng(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("atelier-preview-") + name + ".png"))
        .string();
}

// Distinct colours on a coarse grid, in 5 bits per channel.
std::size_t colourCount(const PixelImage& image) {
    // A 720 by 1280 picture gives 36 by 64 samples, 2304 in total.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height; y += 20)
        for (int x = 0; x < image.width; x += 20) {
            // Rows follow each other without padding, four bytes to a pixel.
            const std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
            // Dropping the low three bits makes near-equal tones count as one, and alpha is
            // ignored. For example 255, 128, 8 becomes 31, 16, 1 and packs to 32257.
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    return colours.size();
}

TEST(PreviewCommand, TheCommandLineNamesTheAssetTheFileAndTheView) {
    const char* argv[] = {"atelier", "preview", "Room_3", "--screenshot", "r.png", "--camera", "top"};
    const ParsedCommandLine parsed = parseCommandLine(7, argv);
    ASSERT_FALSE(parsed.exitCode) << parsed.message;
    ASSERT_TRUE(parsed.options.preview);
    EXPECT_EQ(parsed.options.preview->name, "Room_3");
    EXPECT_EQ(parsed.options.preview->screenshotPath, "r.png");
    EXPECT_EQ(parsed.options.preview->camera, "top");

    const char* noFile[] = {"atelier", "preview", "Room_3"};
    // exitCode is optional, so comparing with 1 also fails when it is empty. A preview without a
    // screenshot file is a usage error.
    EXPECT_EQ(parseCommandLine(3, noFile).exitCode, 1);
}

TEST(PreviewCommand, DrawsAShadedColouredAsset) {
    for (const char* name : {"Room_3", "Clothes_Finish_2", "Hair_3", "Avatar_Root"}) {
        const std::string path = tempPng(name);
        // The braces give the asset name, the output path and the camera, in that order.
        ASSERT_EQ(runPreviewCommand({name, path, ""}), 0) << name;
        const auto image = readPng(path);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, 720);
        EXPECT_EQ(image->height, 1280);
        EXPECT_GT(colourCount(*image), 12u) << name << ": a shaded asset shows many tones";
        std::filesystem::remove(path);
    }
}

TEST(PreviewCommand, UnknownAssetsAndViewsAreReportedErrors) {
    const std::string path = tempPng("unknown");
    EXPECT_EQ(runPreviewCommand({"Room_99", path, ""}), 1);
    EXPECT_EQ(runPreviewCommand({"../../etc/passwd", path, ""}), 1);
    EXPECT_EQ(runPreviewCommand({"Room_1", path, "sideways"}), 1);
    // Must come before the Hair_1 call below, which does write to this path.
    EXPECT_FALSE(std::filesystem::exists(path));
    // Asset and view are good here; the write fails because the folder does not exist.
    EXPECT_EQ(runPreviewCommand({"Room_1", "/nonexistent-folder/x.png", ""}), 1);
    // A stage camera by its type's name works too.
    ASSERT_EQ(runPreviewCommand({"Hair_1", path, "Game_FocusWomanDefault"}), 0);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace atelier
