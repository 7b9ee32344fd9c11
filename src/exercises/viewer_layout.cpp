#include "viewer_layout.h"

#include <cmath>

namespace kalvero::exercises {

void ViewerLayout::resize(double width, double height) {
    // Whole twips, kept wider than 16 bits so a maximised window on a large screen still fits.
    const double dW = std::round(width) - loadWidth_;
    const double dH = std::round(height) - loadHeight_;
    const double h = dH / 2;

    etResp_.top = kEtResp.top + h;
    idResp_.top = kIdResp.top + h;

    const double boxHeight = kIdResp.height + h;
    if (boxHeight < 0) return;
    idResp_.height = boxHeight;
    idEn_.height = boxHeight;

    const double boxWidth = kIdResp.width + dW;
    if (boxWidth < 0) return;
    idResp_.width = boxWidth;
    idEn_.width = boxWidth;
}

}  // namespace kalvero::exercises
