// How the exercise viewer's boxes follow the window's size, in twips.
#include <gtest/gtest.h>

#include <vector>

#include "exercises/viewer_layout.h"

namespace kalvero::exercises {
namespace {

constexpr int W = ViewerLayout::kWidth;
constexpr int H = ViewerLayout::kHeight;

TEST(ViewerLayout, size_changes_move_the_answer_block_and_share_the_height) {
    struct Row {
        const char* name;
        double width, height;
        double answerTop, boxHeight, boxWidth;  // IdResp top, both heights, both widths
    };
    const std::vector<Row> rows = {
        {"first_display_gives_both_boxes_the_answer_height", W, H, 2715, 1395, 6435},
        {"600_taller_moves_down_300_and_grows_both_300", W, H + 600, 3015, 1695, 6435},
        {"1000_wider_widens_both_boxes", W + 1000, H, 2715, 1395, 7435},
        {"odd_extra_height_is_halved_exactly", W, H + 601, 3015.5, 1695.5, 6435},
        {"smaller_window_shrinks_both_boxes", W - 2000, H - 1000, 2215, 895, 4435},
        {"size_far_beyond_16_bits_of_twips", 60000, 40000, 2715 + (40000 - H) / 2.0, 1395 + (40000 - H) / 2.0,
         6435 + 60000 - W},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ViewerLayout layout;
        layout.resize(row.width, row.height);
        EXPECT_DOUBLE_EQ(layout.idResp().top, row.answerTop);
        EXPECT_DOUBLE_EQ(layout.etResp().top, row.answerTop - (2715 - 2445));
        EXPECT_DOUBLE_EQ(layout.idResp().height, row.boxHeight);
        EXPECT_DOUBLE_EQ(layout.idEn().height, row.boxHeight);
        EXPECT_DOUBLE_EQ(layout.idResp().width, row.boxWidth);
        EXPECT_DOUBLE_EQ(layout.idEn().width, row.boxWidth);
        // What never moves.
        EXPECT_EQ(layout.etEn(), ViewerLayout::kEtEn);
        EXPECT_EQ(layout.btG(), ViewerLayout::kBtG);
        EXPECT_DOUBLE_EQ(layout.idEn().top, ViewerLayout::kIdEn.top);
        EXPECT_DOUBLE_EQ(layout.idEn().left, ViewerLayout::kIdEn.left);
        EXPECT_DOUBLE_EQ(layout.idResp().left, ViewerLayout::kIdResp.left);
        EXPECT_DOUBLE_EQ(layout.etResp().left, ViewerLayout::kEtResp.left);
    }
}

TEST(ViewerLayout, too_small_for_a_height_moves_the_answer_block_but_keeps_the_sizes) {
    ViewerLayout layout;
    layout.resize(W + 300, H + 200);
    const TwipRect enBefore = layout.idEn();
    const TwipRect respBefore = layout.idResp();

    layout.resize(W - 100, H - 3000);  // 1395 - 1500 < 0
    EXPECT_DOUBLE_EQ(layout.etResp().top, 2445 - 1500);
    EXPECT_DOUBLE_EQ(layout.idResp().top, 2715 - 1500);
    EXPECT_DOUBLE_EQ(layout.idResp().height, respBefore.height);
    EXPECT_DOUBLE_EQ(layout.idEn().height, enBefore.height);
    EXPECT_DOUBLE_EQ(layout.idResp().width, respBefore.width);
    EXPECT_DOUBLE_EQ(layout.idEn().width, enBefore.width);

    layout.resize(W, H);  // restoring the size restores the layout
    EXPECT_DOUBLE_EQ(layout.idResp().top, 2715);
    EXPECT_DOUBLE_EQ(layout.idResp().height, 1395);
    EXPECT_DOUBLE_EQ(layout.idEn().width, 6435);
}

TEST(ViewerLayout, too_narrow_for_a_width_keeps_the_new_heights_and_the_old_widths) {
    ViewerLayout layout;
    layout.resize(W, H);
    layout.resize(W - 7000, H + 100);  // 6435 - 7000 < 0
    EXPECT_DOUBLE_EQ(layout.idResp().height, 1445);
    EXPECT_DOUBLE_EQ(layout.idEn().height, 1445);
    EXPECT_DOUBLE_EQ(layout.idResp().width, 6435);
    EXPECT_DOUBLE_EQ(layout.idEn().width, 6435);
}

TEST(ViewerLayout, sizes_count_from_the_size_at_load) {
    ViewerLayout layout(8000, 5000);  // the window opened larger than designed
    layout.resize(8000, 5600);
    EXPECT_DOUBLE_EQ(layout.idResp().top, 3015);
    EXPECT_DOUBLE_EQ(layout.idEn().height, 1695);
    EXPECT_DOUBLE_EQ(layout.idEn().width, 6435);
}

}  // namespace
}  // namespace kalvero::exercises
