#pragma once

// Names for screen readers. The entry and result fields are read out by the caption of the
// choice or label beside them, and the spinners' arrows, which show no text, by what they do.

#include <QString>

class QWidget;

namespace plimsa {

class TUpDown;

// A caption as it is read out: the access-key markers removed ("Loan &Amount" reads
// "Loan Amount"; "&&" is a literal "&").
QString withoutAccessKeys(const QString& caption);

// Makes `window`, a top-level QWidget, known to screen readers as a window named by its title;
// Qt reports a plain QWidget as a "client" area ("filler"), whatever its place. Call it before
// anything asks for the window's accessible interface: Qt keeps the first one it makes.
void announceAsWindow(QWidget* window);

// Names `field` after the caption beside it.
void nameAfterCaption(QWidget* field, const QString& caption);

// Names the spinner after the quantity it steps ("loan amount") and its arrows "Increase loan
// amount" and "Decrease loan amount".
void describeSpinner(TUpDown* spinner, const QString& quantity);

}  // namespace plimsa
