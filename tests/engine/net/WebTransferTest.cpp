/*
 * Checks how WebTransfer::Classify turns libcurl result codes into ErrorKind values by calling it
 * directly, with no server or transfer involved.
 */
#include "engine/net/WebTransfer.h"

#include <gtest/gtest.h>

using engine::WebTransfer;
using Kind = engine::WebRequest::ErrorKind;

namespace {

// Failures the loopback server cannot stage (DNS, certificates) still read
// as the right kind.
TEST(WebTransferClassify, CurlResultsTable) {
    // Name lookup, proxy, TLS and broken-connection codes all share ConnectionError, even an
    // unreadable CA file, which is a local problem. Too many redirects counts as ProtocolError,
    // while an unsupported scheme counts as InvalidUrl.
    struct Case {
        CURLcode code;
        Kind kind;
    } cases[] = {
        {CURLE_OK, Kind::None},
        {CURLE_COULDNT_RESOLVE_HOST, Kind::ConnectionError},
        {CURLE_COULDNT_RESOLVE_PROXY, Kind::ConnectionError},
        {CURLE_COULDNT_CONNECT, Kind::ConnectionError},
        {CURLE_SSL_CONNECT_ERROR, Kind::ConnectionError},
        {CURLE_PEER_FAILED_VERIFICATION, Kind::ConnectionError},
        {CURLE_SSL_CACERT_BADFILE, Kind::ConnectionError},
        {CURLE_RECV_ERROR, Kind::ConnectionError},
        {CURLE_GOT_NOTHING, Kind::ConnectionError},
        {CURLE_PARTIAL_FILE, Kind::ConnectionError},
        {CURLE_OPERATION_TIMEDOUT, Kind::Timeout},
        {CURLE_FILESIZE_EXCEEDED, Kind::SizeLimit},
        {CURLE_URL_MALFORMAT, Kind::InvalidUrl},
        {CURLE_UNSUPPORTED_PROTOCOL, Kind::InvalidUrl},
        {CURLE_TOO_MANY_REDIRECTS, Kind::ProtocolError},
        {CURLE_WEIRD_SERVER_REPLY, Kind::ProtocolError},
        {CURLE_ABORTED_BY_CALLBACK, Kind::Aborted},
    };
    // EXPECT lets the loop go on after a wrong row, and curl's own text for the code shows which
    // row it was.
    for (const auto& c : cases)
        EXPECT_EQ(WebTransfer::Classify(c.code), c.kind) << curl_easy_strerror(c.code);
}

}  // namespace
