#pragma once
// The program password (`MdpCode`) and its copy in the settings file, section `Application`,
// key `SkinMask`. The empty value means that no password is defined.
//
// A password is stored as a salted PBKDF2-HMAC-SHA256 hash on one line:
//     pbkdf2$sha256$<iterations>$<salt, Base64>$<key, Base64>
// so the settings file never reveals it, whatever its length. Older settings files hold the
// Base64 of the password's Windows-1252 bytes (a value without the "pbkdf2$" prefix); such a
// value is still accepted and is replaced by a hash the first time the right password is
// typed. Comparison is exact: letter case counts. A stored password cannot be read back, so
// the password-management dialog opens with an empty field.
//
// Checking a hash costs a fraction of a second on purpose. A dialog that enables its Ok
// button while the user types should poll a TMdpEntryCheck from its timer instead of calling
// MdpMatches() directly, so the window never waits for the hash.
#include <QString>
#include <future>

inline constexpr int MdpIterations = 100000;
inline constexpr char MdpHashPrefix[] = "pbkdf2$";

// The iteration count of new hashes: MdpIterations, unless a test lowered it so that tests
// which are not about hashing do not pay for it. The program never changes it; a stored hash
// keeps the count it was made with, so checking it does not depend on this setting.
int MdpHashIterations();
void SetMdpHashIterationsForTests(int iterations);

// The stored form of a new password: a hash with a fresh random salt; empty for the empty
// password.
QString MdpHash(const QString& password);
// The form older versions stored: Base64 of the Windows-1252 bytes; empty when the password
// is empty or has a character outside the code page.
QString MdpLegacyForm(const QString& password);
// True when Stored is a hash (as opposed to a legacy value or no password).
bool MdpIsHashed(const QString& stored);
// True when Typed is the password Stored stands for. With no password (Stored empty) only the
// empty entry matches. A malformed hash matches nothing.
bool MdpMatches(const QString& stored, const QString& typed);

// The password held for the run.
class TMdpCode {
public:
    TMdpCode() = default;
    explicit TMdpCode(const QString& stored) : stored_(stored.trimmed()) {}

    // Reads `SkinMask` (at start-up).
    void Load();
    bool IsDefined() const { return !stored_.isEmpty(); }
    const QString& Stored() const { return stored_; }

    // The password dialog's confirmation: true when Typed is the password (or the empty entry
    // while none is defined). A right password held in the legacy form is hashed and written
    // back to the settings file.
    bool Check(const QString& typed);

    // The store/remove step of the password-management dialog: a non-empty password is hashed
    // and stored, the empty one removes the password. Returns whether `SkinMask` was written;
    // the change is kept for the run either way.
    bool Set(const QString& password);

private:
    QString stored_;
};

// Polled by a dialog timer to enable its Ok button: says whether the current entry is the
// password without ever blocking. A changed entry is checked on a worker thread; until that
// check ends, Poll answers false. Only one check runs at a time; the last entry polled is
// checked next.
class TMdpEntryCheck {
public:
    explicit TMdpEntryCheck(const QString& stored) : stored_(stored) {}
    ~TMdpEntryCheck();
    TMdpEntryCheck(const TMdpEntryCheck&) = delete;
    TMdpEntryCheck& operator=(const TMdpEntryCheck&) = delete;

    bool Poll(const QString& entry);
    // True while a check is running.
    bool Busy() const { return running_.valid(); }

private:
    QString stored_;
    QString checked_;
    bool checkedValid_ = false;
    bool matches_ = false;
    QString runningEntry_;
    std::future<bool> running_;
};
