#pragma once
// The toolbox's text vocabulary: messages with numbered placeholders ("§0" ... "§9"),
// small string helpers for names and paths, named transformations, the key filter of name
// fields and the tolerant number conversion of the calculator. Positions are 1-based.
// Case mapping follows the Windows-1252 meaning of each character; "blank" means empty
// once spaces and control characters are trimmed from both ends.
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

// The characters a notebook, chapter, note or folder name may not hold: " : ; ¨ ^ \ / * ` , %
QString ForbiddenNameChars();

// Trims spaces and control characters (code below 33) at both ends.
QString TrimLu(const QString& text);
// True when the text is empty once trimmed.
bool IsBlank(const QString& text);

// Case mapping with Windows-1252 meaning (µ, ß, ÿ... keep their case when the code page has
// no counterpart). Characters outside the code page follow Unicode.
QChar UpperCharLu(QChar c);
QChar LowerCharLu(QChar c);
QString UpperCaseLu(const QString& text);
QString LowerCaseLu(const QString& text);

// Text form of a value: integers in decimal, floats with a point, dates in the short form.
QString ValueText(const QVariant& value);

// Fills "§0", "§1", ... with the values (a QVariantList, or one value for "§0"), then removes
// the placeholders "§0" ... "§50" left over. A "§" not followed by a number stays.
QString FormatParams(const QString& templ, const QVariant& values);
QString FormatParams(const QString& templ, const QVariantList& values);

// Replaces every occurrence of Find, left to right; the replacement is never scanned again.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement,
                    bool caseSensitive = false);
// Removes every character of Text that occurs in Chars.
QString StripChars(const QString& text, const QString& chars);
// Pieces between separators, empty pieces included; trailing separators are dropped first
// unless KeepTrailing; the piece after the last separator only when it is not empty.
void SplitText(const QString& text, QChar separator, QStringList& list, bool keepTrailing = false);
QStringList SplitText(const QString& text, QChar separator, bool keepTrailing = false);
// Equality, without regard to case unless CaseSensitive.
bool SameTextLu(const QString& a, const QString& b, bool caseSensitive = false);

// Padding; a text longer than Width is cut to its first Width characters. A PadChar of
// character 0 pads with spaces.
QString ZeroPad(const QVariant& value, int width);
QString PadLeftLu(const QString& text, QChar padChar, int width);
QString PadRightLu(const QString& text, QChar padChar, int width);
QString RepeatChar(QChar c, int count);
// The last Count characters (a blank text comes back unchanged).
QString RightText(const QString& text, int count);
// Position (1-based) of the first character Sub[0] after position From; 0 when none.
int FindNext(const QString& text, const QString& sub, int from);
// Sub written over Text from Position (padding with spaces when Text is too short).
QString OverwriteAt(const QString& text, int position, const QString& sub);
// Sub inserted before Position (padding with spaces when Text is too short).
QString InsertAt(const QString& text, int position, const QString& sub);

// Named transformation: CAPMOT, CAPFIRST, MAJ, MIN, IMPORT, QUOTES, SQUOTE, STRSQL, ASLASH,
// BINDER, UNHTML, INT (kind compared without regard to case); empty for any other kind.
QString TransformText(const QString& kind, const QVariant& value);

// Key, or character 0 when Key is in Forbidden (ForbiddenNameChars() when Forbidden is empty).
QChar FilterNameKey(QChar key, const QString& forbidden = QString());
// Letters a to z to upper case, every other key unchanged.
QChar UpCaseKey(QChar key);

// Tolerant conversion: "e"/"E" and spaces are dropped ("1e3" reads 13), then each character
// that stops the conversion is removed everywhere ("3,5" reads 35); 0 when nothing is left.
long double StrToFloatLu(const QString& text);
// Rounds half away from zero; returns the value unrounded when Value x 10^Decimals does not
// fit a 64-bit integer.
long double RoundDecimals(long double value, int decimals);
// Whole seconds from Earlier to Later (truncated toward zero).
qint64 SecondsBetween(const QDateTime& later, const QDateTime& earlier);
