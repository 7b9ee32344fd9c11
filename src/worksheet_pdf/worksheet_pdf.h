// A worksheet as a PDF: one section per version (title, version, name and date lines, the
// numbered statements with room to write), then one answer key per version on its own pages.
#pragma once

#include <string>

#include "worksheets/worksheet.h"

namespace kalvero::worksheet_pdf {

// The PDF's bytes on the request's paper; needs a running QGuiApplication for its fonts. Empty,
// with problem set, when the PDF could not be made.
std::string WorksheetPdf(const worksheets::Worksheet& worksheet, std::string& problem);

// The same for a program that runs no QGuiApplication: one lives for the call, offscreen unless
// QT_QPA_PLATFORM says otherwise.
std::string WorksheetPdfStandalone(const worksheets::Worksheet& worksheet, std::string& problem);

}  // namespace kalvero::worksheet_pdf
