#pragma once
// Field instructions ({\*\fldinst ...}): what a field points to.
#include <QString>
#include <QStringView>

// The target of a HYPERLINK instruction: its first argument, with the \l anchor after a
// '#'; empty for any other field. Quoted arguments double their backslashes.
QString RtfHyperlinkTarget(QStringView instruction);
