// The interest frame PInteresComercial of the main window: the monetary symbol chooser LstSmbs,
// and the frames PInteres (case 4, IdI(0..3)) and PCompost (case 5, IdI(4..7)) with their
// symbol labels EtM(0..3).
#pragma once

#include <QGroupBox>
#include <QHBoxLayout>

namespace kalvero::ui {

QGroupBox* InterestPanel(QWidget* parent);

// The row of the four fields of interest or annuity case c: the labels of its amount, rate, time
// and second amount, with the symbol labels after the amounts. Shared with the annuity frame.
QHBoxLayout* AmountRow(QWidget* parent, int c, const QString& first, const QString& last);

}  // namespace kalvero::ui
