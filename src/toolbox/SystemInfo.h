#pragma once
// A few system functions: e-mail link, readable name of the operating system, centimetres
// to screen pixels.
#include <QString>

// Opens "mailto:Address?subject=Subject&body=Body" with the desktop's mail program (the
// subject and body are encoded, so "&" or "?" in them arrive intact). False when no
// program could be started.
bool SendMailTo(const QString& address, const QString& subject, const QString& body);
// The readable name of the operating system and its version.
QString WindowsVersionName();
// Screen pixels for Cm centimetres: pixels per inch on the axis (0 vertical,
// 1 horizontal) x Cm / 2.537, rounded to the nearest integer.
int CmToPixels(int axis, double cm);
