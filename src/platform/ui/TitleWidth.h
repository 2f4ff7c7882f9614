// Dialogs as wide as their titles: the window's frame never cuts a title
// ("Confi…ation").
#pragma once

#include <QString>

class QDialog;

namespace ui {

// The width a dialog needs to show its title whole in the window's frame.
int titleWidth(const QString& title);
// Makes a message box or an input box (a dialog with a grid layout or a
// prompt label) at least as wide as its title needs.
void fitWidthToTitle(QDialog& dialog);

} // namespace ui
