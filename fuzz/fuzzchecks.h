// fuzzchecks.h: the properties the fuzz targets check, shared with the replay test.
#pragma once

#include "platform/networkresponse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvane::fuzz {

// Each check runs one input through the rules that read outside data and returns the
// properties it broke, one line each; an empty list means the input kept them all.

// The score file's first line, read under the C, a German and a French locale: only finite
// numbers are accepted, a text the C locale reads means the same in every locale, and a
// value accepted is written back as text that reads as the same value.
QStringList checkScore(const QByteArray &input);

// The bytes as the open marker: the first line read from disk against an independent reading,
// with and without a first line near the length limit, and the start-up sequence on a fresh
// documents folder below `scratch`, which must be an existing, writable folder.
QStringList checkMarker(const QByteArray &input, const QString &scratch);

// The first line as the version file against the running version "212": the comparison is
// the one by byte values, a text is never newer than itself, and of two different texts
// exactly one is newer.
QStringList checkUpdate(const QByteArray &input);

// The limits of the HTTP answers checked: small, so that the fuzzer reaches each of them.
inline constexpr HttpResponseReader::Limits kFuzzHttpLimits{512, 16, 256};

// The bytes as the answer of an HTTP server, read within kFuzzHttpLimits, with and without
// the server hanging up after them: the same outcome whether they come whole, a byte at a
// time or in other pieces; never more than the limits held; no head complete without its end
// within the limit; a body kept only of a complete success, and never an encoded one.
QStringList checkHttpResponse(const QByteArray &input);

// The bytes as the three texts of a record in the history, split at the first two line feeds:
// the secret, the rows and the help. A text read is the one text that writes it back (each
// reading takes one form only), and a record made of whatever was read is judged whole or not
// without fault; a record judged whole keeps its rows' secret when it is a win.
QStringList checkRecord(const QByteArray &input);

} // namespace quorvane::fuzz
