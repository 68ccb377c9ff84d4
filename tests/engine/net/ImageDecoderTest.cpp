/*
 * Checks that PNG and JPEG data decode to four bytes per pixel and that bad input is refused with
 * a readable reason. Good pictures are encoded in memory with libpng and the stb writer; broken
 * ones are made by cutting or patching those, or read from a folder of stored files. The two
 * formats differ on damage: half a PNG is refused, while a JPEG missing just the end of its scan
 * still gives a picture.
 */
#include "engine/net/ImageDecoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "TestImages.h"
#include "support/ReproducerFiles.h"

using engine::net::ImageDecoder;

namespace {

// Encodes one flat gray, so a test can predict any pixel in spite of lossy compression.
std::vector<std::uint8_t> MakeJpeg(int w, int h, std::uint8_t gray) {
    std::vector<std::uint8_t> rgb(size_t(w) * size_t(h) * 3, gray);
    std::vector<std::uint8_t> out;
    // The writer hands over its output in pieces, so the callback appends each one to the vector
    // passed as context. The lambda captures nothing because it must convert to a plain function
    // pointer.
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &out, w, h, 3, rgb.data(), 95);
    return out;
}

TEST(ImageDecoder, DecodesPngToRgba) {
    const auto png = moto_test::MakePng(3, 2);
    auto image = ImageDecoder::Decode(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // PNG is lossless, so the pixels must match exactly, alpha included.
    EXPECT_EQ(image->rgba, moto_test::TestPixels(3, 2));
}

TEST(ImageDecoder, DecodesJpegToRgba) {
    const auto jpeg = MakeJpeg(16, 8, 200);
    auto image = ImageDecoder::Decode(jpeg);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    ASSERT_EQ(image->rgba.size(), 16u * 8u * 4u);
    // JPEG is lossy, hence the tolerance of 3. It stores no alpha, so the decoder has to fill in
    // 255.
    EXPECT_NEAR(image->rgba[0], 200, 3);
    EXPECT_EQ(image->rgba[3], 255);
}

TEST(ImageDecoder, RefusesGarbageTruncatedAndHugePictures) {
    std::string error;
    const std::vector<std::uint8_t> html = {'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_FALSE(ImageDecoder::Decode(html, &error));
    EXPECT_EQ(error, "not a PNG or JPEG picture");

    // Half the file still begins with the PNG signature, so the error has to come from the PNG
    // path and not from the unknown-format check.
    auto png = moto_test::MakePng(8, 8);
    png.resize(png.size() / 2);
    EXPECT_FALSE(ImageDecoder::Decode(png, &error));
    EXPECT_NE(error.find("PNG"), std::string::npos);

    auto jpeg = MakeJpeg(8, 8, 10);
    // Twenty bytes keep the opening marker but leave no room for picture data.
    jpeg.resize(20);
    EXPECT_FALSE(ImageDecoder::Decode(jpeg, &error));

    // A header claiming 65535 x 65535 pixels is refused before decoding.
    auto huge = moto_test::MakePng(1, 1);
    // PNG stores numbers with the high byte first, so 0, 0, 0xff, 0xff reads as 65535.
    const std::uint8_t dims[8] = {0, 0, 0xff, 0xff, 0, 0, 0xff, 0xff};
    std::memcpy(huge.data() + 16, dims, 8);  // IHDR width and height
    // The checksum covers the chunk's type and data: 4 + 13 = 17 bytes from offset 12, after the
    // 8-byte signature and 4-byte length. It is stored right behind them, at 12 + 17 = 29. Without
    // a fresh one the file could be refused for its checksum and not its size.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, huge.data() + 12, 17));
    const std::uint8_t crcBytes[4] = {std::uint8_t(crc >> 24), std::uint8_t(crc >> 16), std::uint8_t(crc >> 8),
                                      std::uint8_t(crc)};
    std::memcpy(huge.data() + 29, crcBytes, 4);
    EXPECT_FALSE(ImageDecoder::Decode(huge, &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// Hostile and broken JPEG files found by fuzzing: each is refused with a
// reason, never a crash, an abort or a write past the decoder's tables.
class BadJpeg : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(BadJpeg, IsRefusedWithAReason) {
    const std::string text = moto_test::ReadFileBytes(GetParam());
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // An empty file would be refused for a different reason and prove nothing about JPEG.
    ASSERT_FALSE(bytes.empty());
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(bytes, &error));
    // The error must start with the prefix, and the next check asks for some text after it.
    EXPECT_EQ(error.rfind("bad JPEG: ", 0), 0u) << error;
    EXPECT_GT(error.size(), std::string("bad JPEG: ").size());
}

// Each path found in the folder becomes a test of its own, named by ReproducerName.
INSTANTIATE_TEST_SUITE_P(Reproducers, BadJpeg,
                         ::testing::ValuesIn(moto_test::ReproducerFiles("tests/engine/net/data/bad-jpeg")),
                         moto_test::ReproducerName);

TEST(ImageDecoder, CutOffScanIsFilledNotRefused) {
    // The four bytes dropped below are the two-byte end marker and the last two bytes of the scan.
    const auto jpeg = MakeJpeg(32, 32, 120);
    // The last bytes of the scan missing: the rest is filled, not refused.
    std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.end() - 4);
    std::string error;
    auto image = ImageDecoder::Decode(cut, &error);
    ASSERT_TRUE(image) << error << " (" << jpeg.size() << " bytes)";
    EXPECT_EQ(image->width, 32);
}

}  // namespace
