// The annuity frame Panual of the main window: capitalization (case 6, IdI(8..11)) and
// amortization (case 7, IdI(12..15)), their formulas and the symbol labels EtM(4..7).
#pragma once

#include <QGroupBox>

namespace kalvero::ui {

QGroupBox* AnnuityPanel(QWidget* parent);

}  // namespace kalvero::ui
