// Pictures are checked for their declared size before they are decoded: a few bytes of SVG can
// declare a picture of gigabytes.
#include "engine/render/ImageHeader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/Files.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFiles.h"
#include "support/TempFolder.h"

namespace {

struct PictureCase {
  const char* what;
  std::string bytes;
  const char* refusal;  // empty: the picture loads
  int width;
  int height;
};

std::string Svg(const std::string& attributes, const std::string& body = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + body +
         "<rect width=\"2\" height=\"2\" fill=\"#d8a65a\"/></svg>";
}

std::string PngHeader(unsigned width, unsigned height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (unsigned value : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
  }
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

class PictureSizeTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureSizeTest, TheDeclaredSizeIsCheckedBeforeDecoding) {
  const PictureCase& picture = GetParam();
  testsupport::TempFolder folder;
  const auto file = folder / "picture.svg";
  ASSERT_TRUE(engine::Files::WriteAtomic(file, picture.bytes));
  engine::Image image;
  std::string error;
  const bool loaded = engine::LoadImageFile(file, image, error);
  if (std::string(picture.refusal).empty()) {
    ASSERT_TRUE(loaded) << picture.what << ": " << error;
    EXPECT_EQ(image.width, picture.width) << picture.what;
    EXPECT_EQ(image.height, picture.height) << picture.what;
  } else {
    EXPECT_FALSE(loaded) << picture.what;
    EXPECT_NE(error.find(picture.refusal), std::string::npos) << picture.what << ": " << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizeTest,
    ::testing::Values(
        PictureCase{"a small picture", Svg("width=\"4\" height=\"3\""), "", 4, 3},
        PictureCase{"a size from the view box", Svg("viewBox=\"0 0 5 6\""), "", 5, 6},
        PictureCase{"twenty thousand a side", Svg("width=\"20000\" height=\"20000\""), "more than 8192", 0, 0},
        PictureCase{"in inches", Svg("width=\"100in\" height=\"1in\""), "more than 8192", 0, 0},
        PictureCase{"a huge view box behind a percentage", Svg("width=\"100%\" height=\"100%\" viewBox=\"0 0 90000 10\""),
                    "more than 8192", 0, 0},
        PictureCase{"a later attribute wins", Svg("width=\"4\" height=\"4\" width=\"30000\""), "more than 8192", 0, 0},
        PictureCase{"a size hidden in another attribute's value",
                    Svg("id=\" width='1' height='1'\" width=\"30000\" height=\"30000\""), "more than 8192", 0, 0},
        PictureCase{"a second svg element", Svg("width=\"4\" height=\"4\"", "<svg width=\"30000\" height=\"30000\"/>"),
                    "more than one <svg> element", 0, 0},
        PictureCase{"no size at all", Svg(""), "declares no width and height", 0, 0},
        PictureCase{"a size relative to the font", Svg("width=\"9000em\" height=\"1\""), "relative to a font size", 0, 0},
        PictureCase{"a PNG of 100000 pixels a side", PngHeader(100000, 100000), "100000x100000 pixels, more than 8192", 0,
                    0},
        PictureCase{"neither kind", "GIF89a", "not a PNG or SVG picture", 0, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PictureFileTest, APipeInPlaceOfAPictureIsRefusedWithoutWaiting) {
  testsupport::TempFolder folder;
  const auto file = folder / "picture.svg";
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  engine::ImageSize size;
  std::string error;
  EXPECT_FALSE(engine::ReadImageSize(file, size, error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
