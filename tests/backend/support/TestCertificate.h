#pragma once

#include <string>

namespace saltpaw::test {

/// A fresh self-signed certificate and its key, both in PEM.
struct TestCertificate {
    /// `subjectAltName` is such as "DNS:localhost" or "IP:127.0.0.1".
    explicit TestCertificate(const std::string& subjectAltName);

    std::string certificate;
    std::string key;
};

}  // namespace saltpaw::test
