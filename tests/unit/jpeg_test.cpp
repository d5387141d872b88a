#include <gmock/gmock.h>

#include <vector>

#include "platform/jpeg/jpeg_decoder.h"
#include "ui/banner.h"

namespace sonavel {

namespace {

TEST(Jpeg, DecodesTheBannerInItsColours) {
    const QImage banner = DecodeJpeg(BannerJpeg());
    ASSERT_EQ(banner.size(), QSize(159, 335));
    const QColor corner = banner.pixelColor(158, 334);
    EXPECT_GT(corner.blue(), corner.red() + 100);
}

TEST(Jpeg, DamagedDataIsAnErrorAndNotAnExit) {
    const std::vector<unsigned char> garbage(100, 'x');
    EXPECT_THROW(DecodeJpeg(garbage), std::runtime_error);
    EXPECT_THROW(DecodeJpeg({}), std::runtime_error);
    EXPECT_THROW(DecodeJpeg(BannerJpeg().first(BannerJpeg().size() / 2)), std::runtime_error);
}

}  // namespace

}  // namespace sonavel
