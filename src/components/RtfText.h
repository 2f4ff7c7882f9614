// Rich texts (RTF) as the departments store their interpretations, read for
// display: the paragraphs, line breaks, tabs, bold, italic and underline and
// the characters (\'hh and \uN escapes) are kept; font and colour tables,
// pictures and other destinations are left out. A text that is no RTF is
// plain text and is shown as it is.
#pragma once

#include <QString>

namespace components::rtf {

// True when `text` starts (after blanks) with "{\rtf".
bool isRtf(const QString& text);
// The text as HTML for a rich-text box: RTF converted, plain text escaped
// with its line breaks kept.
QString toHtml(const QString& text);
// The text without markup: RTF converted, plain text unchanged.
QString toPlainText(const QString& text);

} // namespace components::rtf
