#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Bytes.h"

namespace saltpaw::Zent {

/// The codec of table files: JSON, in gzip, in AES-128 under the table key. Bad bytes throw `DataError`.
class BytesController {
public:
    static std::string DecompressFile(ByteView data);
    static Bytes Decrypt(ByteView data);
    static void CompressFile(const std::string& filePath, std::string_view jsonData);

private:
    static ByteView KEYS();
    static Bytes Encrypt(ByteView data);
};

/// The shape of a spreadsheet service's credentials file.
struct ClientSecretInfo {
    struct Info {
        std::string client_id;
        std::string client_secret;
    };

    Info installed;
};

}  // namespace saltpaw::Zent
