// The load-type pictures: six distinct PNG images under their names.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <ui/requests.h>

#include "movingloadbeam/ldjx_load_pictures.h"

namespace load_pictures_test {

// Each picture is looked up under two names, its resource-style name and "bmp" plus its id, and
// both must give the same bytes.
TEST(LxlSymbols, LoadTypePicturesAreRegisteredOnce) {
    RegisterLdjxLoadPictures();
    std::set<std::string> distinct;
    for (int type = 0; type < 6; ++type) {
        const auto png = ui::FindImage(LdjxLoadPictureName(type));
        ASSERT_TRUE(png) << type;
        ASSERT_GT(png->size(), 8u);
        // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset
        // of 1.
        EXPECT_EQ(std::string(png->begin() + 1, png->begin() + 4), "PNG");
        distinct.insert(std::string(png->begin(), png->end()));
        // The loads grid's drop list shows the same picture.
        const auto listed = ui::FindImage("bmp" + std::to_string(kLdjxLoadPictureIds[type]));
        ASSERT_TRUE(listed) << type;
        EXPECT_EQ(*listed, *png);
    }
    // The set drops equal images, so six entries prove that no two types share a picture.
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_EQ(LdjxLoadPictureName(0), "IDB_BITMAP_HZLXTU1");
    EXPECT_EQ(LdjxLoadPictureName(5), "IDB_BITMAP_HZLXTU6");
    // A type outside 0 to 5, here 9, falls back to the first picture's name.
    EXPECT_EQ(LdjxLoadPictureName(9), "IDB_BITMAP_HZLXTU1");
    const auto first = ui::FindImage(LdjxLoadPictureName(0));
    RegisterLdjxLoadPictures();
    EXPECT_EQ(ui::FindImage(LdjxLoadPictureName(0)), first);
}

}  // namespace load_pictures_test
