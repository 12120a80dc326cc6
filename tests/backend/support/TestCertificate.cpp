/*
 * Builds a throwaway P-256 key and an X.509 certificate signed with that same key, then writes
 * both to PEM text through in-memory BIOs.
 */
#include "tests/backend/support/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace saltpaw::test {
namespace {

// Runs `print` against a memory BIO and copies what it wrote. `text` points into the BIO, so the
// string has to be built before `out` frees it.
std::string Printed(auto print) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    print(out.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(out.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace

TestCertificate::TestCertificate(const std::string& subjectAltName) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> made(X509_new(), X509_free);
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName.c_str()), X509_EXTENSION_free);

    X509* x509 = made.get();
    // Extensions such as the alternative name need a version 3 certificate.
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Saltpaw tests"), -1, -1, 0);
    // Issuer and subject are the same name, as in any self-signed certificate.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    X509_add_ext(x509, names.get(), -1);
    X509_set_pubkey(x509, pair.get());
    // Signing comes last, because the signature covers the fields set above.
    X509_sign(x509, pair.get(), EVP_sha256());

    certificate = Printed([&](BIO* out) { PEM_write_bio_X509(out, x509); });
    key = Printed([&](BIO* out) { PEM_write_bio_PrivateKey(out, pair.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}  // namespace saltpaw::test
