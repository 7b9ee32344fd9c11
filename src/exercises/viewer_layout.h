// The places of the exercise viewer's controls (ExerciseViewer) in twips, and how a change of the
// window's size moves them. The window converts twips to pixels; the rules live here.
#pragma once

namespace kalvero::exercises {

struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipRect&) const = default;
};

class ViewerLayout {
public:
    // Design places and client size.
    static constexpr TwipRect kEtEn{345, 360, 825, 240};
    static constexpr TwipRect kIdEn{345, 660, 6435, 1575};
    static constexpr TwipRect kEtResp{375, 2445, 915, 240};
    static constexpr TwipRect kIdResp{375, 2715, 6435, 1395};
    static constexpr TwipRect kBtG{6405, 150, 400, 380};
    static constexpr int kWidth = 7125;
    static constexpr int kHeight = 4455;

    // Load: remembers the window's size (twips) next to the design places of IdResp and EtResp.
    explicit ViewerLayout(int loadWidth = kWidth, int loadHeight = kHeight)
        : loadWidth_(loadWidth), loadHeight_(loadHeight) {}

    // A new window size in twips: the answer block slides down by half the extra height, both
    // boxes take the answer box's load height plus that half, and its load width plus the extra
    // width. A negative height or width stops the rule at that step; earlier steps stay.
    void resize(double width, double height);

    const TwipRect& etEn() const { return etEn_; }
    const TwipRect& idEn() const { return idEn_; }
    const TwipRect& etResp() const { return etResp_; }
    const TwipRect& idResp() const { return idResp_; }
    const TwipRect& btG() const { return btG_; }

private:
    int loadWidth_;
    int loadHeight_;
    TwipRect etEn_ = kEtEn;
    TwipRect idEn_ = kIdEn;
    TwipRect etResp_ = kEtResp;
    TwipRect idResp_ = kIdResp;
    TwipRect btG_ = kBtG;
};

}  // namespace kalvero::exercises
