// The geometric frame PGeom of the main window: the progression (case 2: Id1g, Idg(0..4), the
// formulas, the sum row with Idg(5), EtS, EtInf, Etdecr and OkS, the terms list IdPG) and the
// interpolation (case 3: IdKg, IdAg, IdBg, IdR, IdTG).
#pragma once

#include <QGroupBox>

namespace kalvero::ui {

QGroupBox* GeometricPanel(QWidget* parent);

}  // namespace kalvero::ui
