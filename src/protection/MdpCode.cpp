/*
 * Turns passwords into their stored PBKDF2 form and checks typed entries against that form or the
 * legacy Base64 one. TMdpCode holds the run's value, and TMdpEntryCheck runs slow checks on a
 * worker thread. MdpHash makes a random salt and hands it to hashWith. MdpMatches sends a stored
 * value to hashMatches or to the legacy comparison according to its prefix. hashMatches splits the
 * value on '$' and derives the key again with the stored salt and count. Check upgrades a matching
 * legacy value by calling Set.
 */
#include "MdpCode.h"

#include "CryCodec.h"
#include "Settings.h"
#include "TextCodec.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <atomic>
#include <chrono>

namespace {
const QString KeySkinMask = QStringLiteral("SkinMask");
const QString Algorithm = QStringLiteral("sha256");
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
// A tampered settings file must not make a check last for minutes.
constexpr int MaxIterations = 10000000;
// Read by every new hash through MdpHashIterations; atomic so that reads and the test setter need
// no lock.
std::atomic<int> hashIterations{MdpIterations};

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, KeyBytes);
}

QString hashWith(const QString& password, const QByteArray& salt, int iterations) {
    // Gives five '$'-separated fields: "pbkdf2", "sha256", the count, the salt and the key. Base64
    // never contains '$', so hashMatches can split on it safely.
    return QLatin1String(MdpHashPrefix) + Algorithm + u'$' + QString::number(iterations) + u'$' +
           QString::fromLatin1(salt.toBase64()) + u'$' +
           QString::fromLatin1(derive(password, salt, iterations).toBase64());
}

bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    // Collects every byte difference instead of stopping at the first, so the loop takes the same
    // time wherever the keys first differ.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool hashMatches(const QString& stored, const QString& typed) {
    // parts[0] is the prefix without its '$'. A value with any other field count or algorithm
    // matches nothing.
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 5 || parts[1] != Algorithm) return false;
    bool ok = false;
    const int iterations = parts[2].toInt(&ok);
    // Text that is not a number, or a count below 1 or above MaxIterations, rejects the value
    // before any hashing.
    if (!ok || iterations < 1 || iterations > MaxIterations) return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[3].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts[4].toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    // A Base64 error in either field, or a key that is not 32 bytes, rejects the value without
    // deriving anything.
    if (!salt || !key || key.decoded.size() != KeyBytes) return false;
    return sameBytes(derive(typed, salt.decoded, iterations), key.decoded);
}
} // namespace

int MdpHashIterations() {
    return hashIterations.load();
}

void SetMdpHashIterationsForTests(int iterations) {
    // For example, 0 becomes 1 and 20000000 becomes 10000000.
    hashIterations.store(qBound(1, iterations, MaxIterations));
}

QString MdpHash(const QString& password) {
    if (password.isEmpty()) return {};
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // fillRange writes 32-bit words, so the 16 salt bytes take 4 words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          SaltBytes / int(sizeof(quint32)));
    return hashWith(password, salt, MdpHashIterations());
}

QString MdpLegacyForm(const QString& password) {
    if (password.isEmpty() || !FitsWindows1252(password)) return {};
    return QString::fromLatin1(CryEncode(EncodeWindows1252(password)));
}

bool MdpIsHashed(const QString& stored) {
    return stored.startsWith(QLatin1String(MdpHashPrefix));
}

bool MdpMatches(const QString& stored, const QString& typed) {
    // With no password, only the empty entry matches; an empty entry never matches a defined one.
    if (stored.isEmpty()) return typed.isEmpty();
    if (typed.isEmpty()) return false;
    if (MdpIsHashed(stored)) return hashMatches(stored, typed);
    return MdpLegacyForm(typed) == stored;
}

void TMdpCode::Load() {
    stored_ = IniReadString(AppKeys::Application, KeySkinMask).trimmed();
}

bool TMdpCode::Check(const QString& typed) {
    if (!MdpMatches(stored_, typed)) return false;
    // A right entry against a legacy value is replaced by its hash. Set's write result is ignored,
    // and the check succeeds anyway.
    if (IsDefined() && !MdpIsHashed(stored_)) Set(typed);
    return true;
}

bool TMdpCode::Set(const QString& password) {
    stored_ = MdpHash(password);
    return IniWriteString(AppKeys::Application, KeySkinMask, stored_);
}

TMdpEntryCheck::~TMdpEntryCheck() {
    if (running_.valid()) running_.wait();
}

bool TMdpEntryCheck::Poll(const QString& entry) {
    // Empty and legacy values are cheap to compare, so they are checked at once on the caller's
    // thread.
    if (!MdpIsHashed(stored_)) return MdpMatches(stored_, entry);
    // Collects a finished check without waiting. get() leaves running_ invalid, which lets the
    // next check start below.
    if (running_.valid() &&
        running_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        checked_ = runningEntry_;
        matches_ = running_.get();
        checkedValid_ = true;
    }
    // The cached answer counts only for the exact entry it was computed for.
    if (checkedValid_ && checked_ == entry) return matches_;
    // At most one worker runs; a different entry gets false now and starts its own check on a
    // later poll once this one is collected.
    if (!running_.valid()) {
        runningEntry_ = entry;
        running_ = std::async(std::launch::async,
                              [stored = stored_, entry] { return MdpMatches(stored, entry); });
    }
    return false;
}
