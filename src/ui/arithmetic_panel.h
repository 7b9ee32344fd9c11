// The arithmetic frame PAritm of the main window: the progression (case 0: Id1a, Id(0..4), the
// formulas, the terms list IdPA) and the interpolation (case 1: IdK, IdA, IdB, Idd, IdTrms).
#pragma once

#include <QGroupBox>

namespace kalvero::ui {

QGroupBox* ArithmeticPanel(QWidget* parent);

}  // namespace kalvero::ui
