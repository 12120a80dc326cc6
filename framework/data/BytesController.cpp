/*
 * Turns JSON text into the bytes of a table file and back. Writing zips before it encrypts,
 * because encrypted bytes hardly compress, and reading undoes the two in reverse.
 */
#include "framework/data/BytesController.h"

#include "engine/storage/Crypto.h"
#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "framework/data/StorageSettings.h"

namespace saltpaw::Zent {
namespace {

// 8 MiB, or 8,388,608 bytes, passed to Gunzip as the limit for one table.
constexpr std::size_t kLargestTable = 8 << 20;

}  // namespace

ByteView BytesController::KEYS() {
    // The settings are asked on each call, so no key is kept here.
    return AsBytes(StorageSettings::Current().tableKey);
}

std::string BytesController::DecompressFile(ByteView data) {
    return std::string(AsText(Gunzip(Decrypt(data), kLargestTable)));
}

Bytes BytesController::Decrypt(ByteView data) {
    return DecryptAes128Ecb(data, KEYS());
}

Bytes BytesController::Encrypt(ByteView data) {
    return EncryptAes128Ecb(data, KEYS());
}

void BytesController::CompressFile(const std::string& filePath, std::string_view jsonData) {
    ReplaceFile(filePath, Encrypt(Gzip(AsBytes(jsonData))));
}

}  // namespace saltpaw::Zent
