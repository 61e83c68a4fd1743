#include "framework/app/options_password.h"

#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QByteArray>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace tsx {

std::string OptionsPasswordHash;
int OptionsPasswordRounds = DefaultOptionsPasswordRounds;

namespace {

constexpr char Scheme[] = "pbkdf2-sha256";
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
// The old form's scramble constant.
constexpr uint8_t ScrambleKey = 0x5A;

// Letters a to z in one case, so that either case matches; UTF-8 bytes of other characters are
// all above 0x7F and stay as they are.
QByteArray Folded(const std::string& password)
{
  QByteArray b = QByteArray::fromStdString(password);
  for (char& c : b)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return b;
}

// PBKDF2 with HMAC-SHA-256, one block (the key is as long as the hash).
QByteArray DeriveKey(const QByteArray& password, const QByteArray& salt, int rounds)
{
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
  mac.addData(salt);
  mac.addData(QByteArray("\x00\x00\x00\x01", 4));
  QByteArray u = mac.result();
  QByteArray key = u;
  for (int i = 1; i < rounds; ++i) {
    mac.reset();
    mac.addData(u);
    u = mac.result();
    for (int j = 0; j < key.size(); ++j)
      key[j] = char(key[j] ^ u[j]);
  }
  return key;
}

struct TParsed
{
  int rounds = 0;
  QByteArray salt, key;
};

bool Parse(const std::string& stored, TParsed& out)
{
  const QList<QByteArray> parts = QByteArray::fromStdString(stored).split(':');
  if (parts.size() != 4 || parts[0] != Scheme) return false;
  bool ok = false;
  out.rounds = parts[1].toInt(&ok);
  out.salt = QByteArray::fromHex(parts[2]);
  out.key = QByteArray::fromHex(parts[3]);
  return ok && out.rounds > 0 && out.rounds <= 10 * DefaultOptionsPasswordRounds &&
         out.salt.size() == SaltBytes && out.key.size() == KeyBytes;
}

bool HasScheme(const std::string& value)
{
  return value.rfind(std::string(Scheme) + ":", 0) == 0;
}

} // namespace

std::string HashOptionsPassword(const std::string& password)
{
  if (password.empty()) return {};
  QByteArray salt(SaltBytes, '\0');
  QRandomGenerator::system()->generate(salt.begin(), salt.end());
  const QByteArray key = DeriveKey(Folded(password), salt, OptionsPasswordRounds);
  return std::string(Scheme) + ":" + std::to_string(OptionsPasswordRounds) + ":" +
         salt.toHex().toStdString() + ":" + key.toHex().toStdString();
}

bool OptionsPasswordMatches(const std::string& stored, const std::string& typed)
{
  if (stored.empty()) return typed.empty();
  TParsed p;
  if (!Parse(stored, p)) return false;
  const QByteArray key = DeriveKey(Folded(typed), p.salt, p.rounds);
  // Every byte is compared, so the time taken says nothing about where they differ.
  uint8_t diff = 0;
  for (int i = 0; i < KeyBytes; ++i)
    diff |= uint8_t(key[i] ^ p.key[i]);
  return diff == 0;
}

bool OptionsPasswordsEqual(const std::string& a, const std::string& b)
{
  return Folded(a) == Folded(b);
}

std::string ScrambleOptionsPassword(const std::string& text)
{
  std::string out = text;
  for (char& c : out)
    if (uint8_t(c) != 127) c = char(uint8_t(c) ^ ScrambleKey);
  return out;
}

void LoadOptionsPassword(TIniFile& ini)
{
  const std::string value = ini.ReadString(OptionsPasswordSection, OptionsPasswordKey, "");
  if (value.empty()) {
    OptionsPasswordHash.clear();
    return;
  }
  if (HasScheme(value)) {
    TParsed p;
    if (Parse(value, p)) {
      OptionsPasswordHash = value;
    } else {
      // A damaged hash could never be matched: rather than lock the user out, no password holds.
      qWarning("The stored options password is damaged and has been ignored");
      OptionsPasswordHash.clear();
    }
    return;
  }
  // The old reversible form: its bytes are Windows-1252 text.
  const std::string password =
      StringToQString(ScrambleOptionsPassword(value)).toUtf8().toStdString();
  OptionsPasswordHash = HashOptionsPassword(password);
  if (!SaveOptionsPassword(ini))
    qWarning("The options password could not be rewritten in its hashed form");
}

bool SaveOptionsPassword(TIniFile& ini)
{
  return ini.WriteString(OptionsPasswordSection, OptionsPasswordKey, OptionsPasswordHash);
}

} // namespace tsx
