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

// Builds small pictures in memory, writes each to a temporary file, loads it with LoadImageFile
// and checks either the decoded size or the text of the refusal. The two builder functions supply
// the bytes, and the table at the end pairs them with what is expected. The file is called
// picture.svg even when it holds PNG or GIF bytes, so the kind has to be told from the content. A
// separate test hands ReadImageSize a named pipe instead of a picture.
struct ImageHeaderTestCase {
  const char* what;
  std::string bytes;
  const char* refusal;  // empty: the picture loads
  // Width and height are compared when the picture loads; refused rows leave both at 0.
  int width;
  int height;
};

// The attributes are pasted in unescaped, so a row can repeat an attribute or hide a false size
// inside a quoted value. The body lands inside the root element, ahead of the rectangle.
std::string ImageHeaderTestSvg(const std::string& attributes, const std::string& body = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + body +
         "<rect width=\"2\" height=\"2\" fill=\"#d8a65a\"/></svg>";
}

// Stops after the header fields, with no checksum and no pixel data. Such a picture cannot be
// decoded, so a refusal that names its size must come from the header.
std::string ImageHeaderTestPng(unsigned width, unsigned height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  // The length is given because the literal starts with zero bytes; without it the string would
  // end at the first one and come out empty.
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (unsigned value : {width, height}) {
    // PNG stores numbers with the highest byte first: 100000 is 0x000186A0 and becomes 00 01 86
    // A0.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
  }
  // Eight bits a channel, colour type 6 (RGB with alpha), then compression, filter and interlace
  // at 0. With the eight bytes of size this fills the 13 bytes announced above.
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

class PictureSizeTest : public ::testing::TestWithParam<ImageHeaderTestCase> {};

TEST_P(PictureSizeTest, TheDeclaredSizeIsCheckedBeforeDecoding) {
  const ImageHeaderTestCase& picture = GetParam();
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
    // A part of the message is enough, so a row names just the words that tell its refusal from
    // the others.
    EXPECT_NE(error.find(picture.refusal), std::string::npos) << picture.what << ": " << error;
  }
}

// At the usual 96 pixels to the inch, 100in is 9600 pixels and passes the limit of 8192, though
// the number itself is small. Tests are named by their row's index, so a row inserted in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizeTest,
    ::testing::Values(
        ImageHeaderTestCase{"a small picture", ImageHeaderTestSvg("width=\"4\" height=\"3\""), "", 4, 3},
        ImageHeaderTestCase{"a size from the view box", ImageHeaderTestSvg("viewBox=\"0 0 5 6\""), "", 5, 6},
        ImageHeaderTestCase{"twenty thousand a side", ImageHeaderTestSvg("width=\"20000\" height=\"20000\""), "more than 8192", 0, 0},
        ImageHeaderTestCase{"in inches", ImageHeaderTestSvg("width=\"100in\" height=\"1in\""), "more than 8192", 0, 0},
        ImageHeaderTestCase{"a huge view box behind a percentage", ImageHeaderTestSvg("width=\"100%\" height=\"100%\" viewBox=\"0 0 90000 10\""),
                    "more than 8192", 0, 0},
        ImageHeaderTestCase{"a later attribute wins", ImageHeaderTestSvg("width=\"4\" height=\"4\" width=\"30000\""), "more than 8192", 0, 0},
        ImageHeaderTestCase{"a size hidden in another attribute's value",
                    ImageHeaderTestSvg("id=\" width='1' height='1'\" width=\"30000\" height=\"30000\""), "more than 8192", 0, 0},
        ImageHeaderTestCase{"a second svg element", ImageHeaderTestSvg("width=\"4\" height=\"4\"", "<svg width=\"30000\" height=\"30000\"/>"),
                    "more than one <svg> element", 0, 0},
        ImageHeaderTestCase{"no size at all", ImageHeaderTestSvg(""), "declares no width and height", 0, 0},
        ImageHeaderTestCase{"a size relative to the font", ImageHeaderTestSvg("width=\"9000em\" height=\"1\""), "relative to a font size", 0, 0},
        ImageHeaderTestCase{"a PNG of 100000 pixels a side", ImageHeaderTestPng(100000, 100000), "100000x100000 pixels, more than 8192", 0,
                    0},
        ImageHeaderTestCase{"neither kind", "GIF89a", "not a PNG or SVG picture", 0, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Opening a pipe for reading normally blocks until someone opens it for writing, which nobody does
// here. If the file's type were not checked first, this test would hang rather than fail.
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
