/*
 * Answers a small part of the S3 protocol over plain HTTP on a loopback port, from buckets held in
 * memory. One thread accepts a connection, ReadRequest parses it, Answer checks the signature and
 * then lists, stores, returns or deletes, and WriteResponse sends the result before the connection
 * closes. The signature is worked out afresh from the request as received and compared with the
 * one that the client sent, so the parsing must keep whatever the signature covers. Requests are
 * served strictly one after another.
 */
#include "support/s3_double.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <optional>
#include <ranges>
#include <regex>
#include <stdexcept>

#include "engine/base/percent_encoding.h"

namespace support {
namespace {

constexpr size_t kPageSize = 1000;
constexpr size_t kMaxHeadSize = 64 * 1024;
constexpr const char* kXmlStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr const char* kXmlNamespace = "http://s3.amazonaws.com/doc/2006-03-01/";
// A client may send this in place of the body's hash; the body is then not compared with anything,
// though the word itself is still signed.
constexpr const char* kUnsignedPayload = "UNSIGNED-PAYLOAD";

using Parameters = std::vector<std::pair<std::string, std::string>>;

// The path stays encoded because "a%2Fb" and "a/b" could not be told apart once decoded, and both
// the signature and the split into bucket and key depend on the difference.
struct Request {
  std::string method;
  std::string path;                            ///< As sent, still encoded.
  Parameters query;                            ///< Decoded, in the order sent.
  std::map<std::string, std::string> headers;  ///< By lower-case name; repeated headers joined by commas.
  std::string body;

  // Ask with a lower-case name. A header that is missing and one that is empty both give "".
  std::string Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
  }

  std::string Parameter(const std::string& name) const {
    const auto found = std::ranges::find(query, name, &Parameters::value_type::first);
    return found == query.end() ? "" : found->second;
  }
};

struct Response {
  int status = 200;
  std::string body;
  std::vector<std::string> headers;
};

std::string Hex(std::string_view bytes) {
  std::string text;
  // Without the cast, bytes from 0x80 up would be negative where char is signed and come out as
  // something other than two digits.
  for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::string Digest(const EVP_MD* kind, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(text.data(), text.size(), digest, &size, kind, nullptr)) throw std::runtime_error("No digest");
  return Hex({reinterpret_cast<const char*>(digest), size});
}

// Returns the raw 32 bytes rather than hex, since each result serves as the key of the next step
// when the signing key is derived.
std::string Hmac(std::string_view key, std::string_view text) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
            text.size(), mac, &size)) {
    throw std::runtime_error("No HMAC");
  }
  return {reinterpret_cast<const char*>(mac), size};
}

/// The form that a signature covers: every byte but letters, digits and "-._~" as "%XX" with capital digits.
std::string UriEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool kept = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
    encoded += kept ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

/// Each step of the path is decoded and encoded again, so that the slashes within a name stay encoded.
std::string CanonicalPath(std::string_view path) {
  std::string canonical;
  // The `<=` keeps a slash at the end: "/box/" has an empty last step and stays "/box/". A name
  // sent as "a%2fb" comes out as "a%2Fb", whichever case the client used.
  for (size_t start = 1; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    canonical += '/' + UriEncode(engine::PercentDecode(path.substr(start, end - start)));
    start = end + 1;
  }
  return canonical.empty() ? "/" : canonical;
}

// Takes a copy, which it may encode and sort. The sort comes after the encoding because the
// signature orders the encoded names, then values: marker= and prefix=a b give
// "marker=&prefix=a%20b".
std::string CanonicalQuery(Parameters query) {
  for (auto& [name, value] : query) name = UriEncode(name), value = UriEncode(value);
  std::ranges::sort(query);
  std::string canonical;
  for (const auto& [name, value] : query) canonical += (canonical.empty() ? "" : "&") + name + '=' + value;
  return canonical;
}

/// A header's value with its runs of spaces made one.
std::string CanonicalValue(const std::string& value) {
  static const std::regex spaces(" +");
  return std::regex_replace(value, spaces, " ");
}

Parameters ParseQuery(std::string_view query) {
  Parameters parameters;
  while (!query.empty()) {
    // Splitting comes before decoding, so an encoded "&" or "=" stays part of its value. "a=1&&b"
    // gives a with "1" and b with "": the empty pair is skipped, and a missing "=" means an empty
    // value.
    const std::string_view pair = query.substr(0, query.find('&'));
    query.remove_prefix(std::min(pair.size() + 1, query.size()));
    const size_t equals = std::min(pair.find('='), pair.size());
    if (!pair.empty()) {
      parameters.emplace_back(engine::PercentDecode(pair.substr(0, equals)),
                              engine::PercentDecode(pair.substr(std::min(equals + 1, pair.size()))));
    }
  }
  return parameters;
}

std::string Trim(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? ""
                                         : std::string(text.substr(start, text.find_last_not_of(" \t") - start + 1));
}

// Cuts the first line off `text` and returns it without its line end. When no line end is left,
// the rest is the line, as with the last header of a head.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find("\r\n"));
  text.remove_prefix(std::min(line.size() + 2, text.size()));
  return line;
}

// False when the client has closed, on an error, and when the time-out that Serve sets runs out.
bool Receive(int client, std::string& text) {
  char bytes[16 * 1024];
  const ssize_t count = read(client, bytes, sizeof bytes);
  if (count > 0) text.append(bytes, count);
  return count > 0;
}

void Send(int client, std::string_view text) {
  while (!text.empty()) {
    // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that has
    // gone into an error here instead of a signal that would end the test program.
    const ssize_t count = send(client, text.data(), text.size(), MSG_NOSIGNAL);
    if (count <= 0) return;
    text.remove_prefix(count);
  }
}

std::optional<Request> ReadRequest(int client) {
  std::string text;
  size_t headEnd = 0;
  while ((headEnd = text.find("\r\n\r\n")) == std::string::npos) {
    // The size is checked before each read, so the head can exceed the limit by at most one read
    // of 16 KiB.
    if (text.size() > kMaxHeadSize || !Receive(client, text)) return std::nullopt;
  }
  Request request;
  // The views below point into `text`, which must not grow from here on; the rest of the body is
  // therefore read into request.body.
  std::string_view head(text.data(), headEnd);
  const std::string_view requestLine = TakeLine(head);
  const size_t space = requestLine.find(' ');
  // The target lies between the first and the last space. In "GET /box?marker=a HTTP/1.1" those
  // are at 3 and 17, which leaves 13 characters: the path "/box" and the query "marker=a".
  const std::string_view target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
  const size_t question = std::min(target.find('?'), target.size());
  request.method = requestLine.substr(0, space);
  request.path = target.substr(0, question);
  request.query = ParseQuery(target.substr(std::min(question + 1, target.size())));
  while (!head.empty()) {
    const std::string_view line = TakeLine(head);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string name(line.substr(0, colon));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string& value = request.headers[name];
    value += (value.empty() ? "" : ",") + Trim(line.substr(colon + 1));
  }

  // Stays 0 when the header is missing or not a number, and then nothing more is read.
  size_t length = 0;
  const std::string lengthText = request.Header("content-length");
  std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
  // A client that asks this holds its body back until it is told to go on, so the reply must come
  // before the reading below.
  if (request.Header("expect") == "100-continue") Send(client, "HTTP/1.1 100 Continue\r\n\r\n");
  // The read that completed the head may have brought the start of the body along, or all of it.
  request.body = text.substr(headEnd + 4);
  while (request.body.size() < length) {
    if (!Receive(client, request.body)) return std::nullopt;
  }
  return request;
}

void WriteResponse(int client, const Response& response) {
  // `at` throws for a status that is not listed, so a new kind of answer needs its reason added
  // here.
  static const std::map<int, std::string_view> reasons = {{200, "OK"},          {204, "No Content"},
                                                          {400, "Bad Request"}, {403, "Forbidden"},
                                                          {404, "Not Found"},   {405, "Method Not Allowed"}};
  std::string text =
      fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\n", response.status, reasons.at(response.status));
  // HTTP forbids a Content-Length on a 204 answer.
  if (response.status != 204) text += fmt::format("Content-Length: {}\r\n", response.body.size());
  for (const std::string& header : response.headers) text += header + "\r\n";
  Send(client, text + "\r\n" + response.body);
}

std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &parts);
  return text;
}

std::string EscapeXml(std::string_view text) {
  static const std::map<char, std::string_view> entities = {
      {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};
  std::string escaped;
  // Each character is replaced in a single pass, so the "&" of an inserted entity is not escaped
  // again.
  for (const char& c : text) {
    const auto entity = entities.find(c);
    escaped += entity == entities.end() ? std::string_view(&c, 1) : entity->second;
  }
  return escaped;
}

Response Xml(int status, const std::string& body) {
  return {status, kXmlStart + body, {"Content-Type: application/xml"}};
}

Response Error(int status, std::string_view code, std::string_view message) {
  return Xml(status, fmt::format("<Error><Code>{}</Code><Message>{}</Message></Error>", code, message));
}

Response NotAllowed() { return Error(405, "MethodNotAllowed", "Not for this resource"); }

// The quotes belong to the value, so the listing has to escape them as XML.
std::string ETag(const std::string& body) { return '"' + Digest(EVP_md5(), body) + '"'; }

/// The refusal for a request whose signature is missing, malformed, of another key or region, or wrong.
std::optional<Response> SignatureRefusal(const Request& request, const S3Double::Access& access) {
  static const std::regex form(
      "AWS4-HMAC-SHA256 Credential=([^/]+)/([0-9]{8})/([^/]+)/s3/aws4_request, ?"
      "SignedHeaders=([a-z0-9;-]+), ?Signature=([0-9a-f]{64})");
  // The matches in `parts` point into this string, which therefore has to be a named variable that
  // lives as long as they do.
  const std::string authorization = request.Header("authorization");
  std::smatch parts;
  if (authorization.empty()) return Error(403, "AccessDenied", "The request is not signed");
  if (!std::regex_match(authorization, parts, form)) {
    return Error(400, "AuthorizationHeaderMalformed", "The signature is not of Signature Version 4");
  }
  const std::string key = parts[1], date = parts[2], region = parts[3], signedHeaders = parts[4];
  if (key != access.accessKey) {
    return Error(403, "InvalidAccessKeyId", "No such access key");
  }
  if (region != access.region) {
    return Error(400, "AuthorizationHeaderMalformed", fmt::format("This server is not in {}", region));
  }

  // The host, the date, the payload's hash and every other header of S3's own must be signed.
  const std::string requestTime = request.Header("x-amz-date"), payloadHash = request.Header("x-amz-content-sha256");
  std::string canonicalHeaders;
  std::vector<std::string> unsignedHeaders;
  // Starts with the headers that have to be signed and strikes out each one that the client lists.
  // If x-amz-date is sent but only "host" is listed, x-amz-date remains and the request is
  // refused.
  for (const auto& [name, value] : request.headers) {
    if (name == "host" || name.starts_with("x-amz-")) unsignedHeaders.push_back(name);
  }
  for (const auto part : std::views::split(signedHeaders, ';')) {
    const std::string name(part.begin(), part.end());
    // The lines follow the client's own order of names. A name that is listed but was not sent
    // adds an empty value.
    canonicalHeaders += name + ':' + CanonicalValue(request.Header(name)) + '\n';
    std::erase(unsignedHeaders, name);
  }
  // The day in the credential must be the one that the time begins with, as 20300304 does
  // 20300304T120000Z, because both go into the text that is signed.
  if (!unsignedHeaders.empty() || !requestTime.starts_with(date) || payloadHash.empty()) {
    return Error(403, "AccessDenied", "A header that must be signed is not");
  }
  // The signature covers the hash and not the body, so this comparison is what ties the body to
  // the signature.
  if (payloadHash != kUnsignedPayload && payloadHash != Digest(EVP_sha256(), request.body)) {
    return Error(400, "XAmzContentSHA256Mismatch", "The body does not have the hash that is signed");
  }

  // canonicalHeaders already ends in a newline, so the one after it in the format makes the empty
  // line that the signed form requires.
  const std::string canonicalRequest =
      fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, CanonicalPath(request.path), CanonicalQuery(request.query),
                  canonicalHeaders, signedHeaders, payloadHash);
  const std::string scope = fmt::format("{}/{}/s3/aws4_request", date, region);
  const std::string toSign =
      fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", requestTime, scope, Digest(EVP_sha256(), canonicalRequest));
  std::string signingKey = "AWS4" + access.secretKey;
  // Each step's result is the key for the next, so the order of date, region, service and closing
  // word decides the outcome.
  for (const std::string& step : {date, region, std::string("s3"), std::string("aws4_request")}) {
    signingKey = Hmac(signingKey, step);
  }
  // Both sides are lower-case hex: Hex writes it so, and the pattern above admits nothing else.
  if (Hex(Hmac(signingKey, toSign)) == parts[5]) return std::nullopt;
  return Error(403, "SignatureDoesNotMatch", "The signature does not match the request");
}

Response ListBuckets(const std::map<std::string, S3Double::Bucket>& buckets, const std::string& date) {
  std::string list;
  for (const auto& [name, bucket] : buckets) {
    list += fmt::format("<Bucket><Name>{}</Name><CreationDate>{}</CreationDate></Bucket>", name, date);
  }
  return Xml(200, fmt::format("<ListAllMyBucketsResult xmlns=\"{}\"><Owner><ID>tests</ID></Owner><Buckets>{}"
                              "</Buckets></ListAllMyBucketsResult>",
                              kXmlNamespace, list));
}

/// A page of the objects after the marker, in the order of their keys' bytes.
Response ListObjects(const std::string& name, const S3Double::Bucket& bucket, const std::string& marker) {
  std::string contents;
  // The marker itself is left out, so a client passes the last key it got to obtain the next page.
  // An empty marker starts at the first key. 2500 objects come as pages of 1000, 1000 and 500.
  auto object = bucket.upper_bound(marker);
  for (size_t listed = 0; object != bucket.end() && listed < kPageSize; ++object, ++listed) {
    contents += fmt::format(
        "<Contents><Key>{}</Key><LastModified>{}</LastModified><ETag>{}</ETag><Size>{}</Size>"
        "<StorageClass>STANDARD</StorageClass></Contents>",
        EscapeXml(object->first), object->second.date, EscapeXml(ETag(object->second.body)),
        object->second.body.size());
  }
  // IsTruncated looks at whether the loop stopped before the end, so exactly 1000 objects make one
  // page that is not truncated.
  return Xml(200, fmt::format("<ListBucketResult xmlns=\"{}\"><Name>{}</Name><Prefix></Prefix><Marker>{}</Marker>"
                              "<MaxKeys>{}</MaxKeys><IsTruncated>{}</IsTruncated>{}</ListBucketResult>",
                              kXmlNamespace, name, EscapeXml(marker), kPageSize, object != bucket.end(), contents));
}

Response AnswerObject(const Request& request, S3Double::Bucket& bucket, const std::string& key) {
  if (request.method == "PUT") {
    // An object of the same key is replaced together with its date.
    bucket[key] = {request.body, Now()};
    return {200, "", {"ETag: " + ETag(request.body)}};
  }
  if (request.method == "DELETE") {
    // Deleting a key that does not exist also answers 204.
    bucket.erase(key);
    return {204};
  }
  if (request.method != "GET") return NotAllowed();
  const auto found = bucket.find(key);
  if (found == bucket.end()) return Error(404, "NoSuchKey", "No such key");
  return {200, found->second.body, {"Content-Type: application/octet-stream", "ETag: " + ETag(found->second.body)}};
}

Response Answer(const Request& request, const S3Double::Access& access,
                std::map<std::string, S3Double::Bucket>& buckets, const std::string& startDate) {
  // The signature comes first, so a request that fails it learns nothing about which buckets or
  // keys exist.
  if (auto refusal = SignatureRefusal(request, access)) return *refusal;
  const bool reads = request.method == "GET";
  if (request.path == "/") return reads ? ListBuckets(buckets, startDate) : NotAllowed();

  // "/box/a/b" splits at index 4 into the bucket "box" and the key "a/b", whose further slashes
  // belong to it. "/box" and "/box/" both leave the key empty and so mean the bucket itself.
  const size_t slash = std::min(request.path.find('/', 1), request.path.size());
  const std::string name = engine::PercentDecode(request.path.substr(1, slash - 1));
  const auto bucket = buckets.find(name);
  if (bucket == buckets.end()) return Error(404, "NoSuchBucket", "No such bucket");
  const std::string key = engine::PercentDecode(request.path.substr(std::min(slash + 1, request.path.size())));
  if (!key.empty()) return AnswerObject(request, bucket->second, key);
  return reads ? ListObjects(name, bucket->second, request.Parameter("marker")) : NotAllowed();
}

}  // namespace

S3Double::S3Double(Access given, const std::vector<std::string>& names)
    : access(std::move(given)), startDate(Now()), listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // Naming a bucket is enough to create it empty. Requests cannot add buckets.
  for (const std::string& name : names) buckets[name];
  // The port is left at 0, so the system picks a free one, and getsockname then reads it back for
  // the endpoint. Several doubles can thus run at once.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0 || getsockname(listener, generic, &size) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    close(listener);
    throw std::runtime_error("The S3 double finds no port on loopback");
  }
  endpoint = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  // Started last, once the buckets and the listening socket that Serve uses are ready. Clients can
  // connect as soon as the constructor returns.
  server = std::thread([this] { Serve(); });
}

S3Double::~S3Double() {
  shutdown(listener, SHUT_RDWR);  // ends the wait for the next connection
  // Waits for a request still being answered. The socket is closed only afterwards, so that its
  // number cannot be reused while the thread may still call accept on it.
  server.join();
  close(listener);
}

/// One request a connection: each answer closes it, so that a client's idle connection never holds up the next.
void S3Double::Serve() {
  while (true) {
    const int client = accept(listener, nullptr, nullptr);
    // An interrupted wait or a client that gave up early concerns only that one connection; any
    // other error, such as the one after shutdown, ends the thread.
    if (client < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
    if (client < 0) return;
    // Applies to each single read, so a client that falls silent is dropped after ten seconds and
    // the next one gets its turn.
    const timeval patience{.tv_sec = 10};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (const std::optional<Request> request = ReadRequest(client)) {
      WriteResponse(client, Answer(*request, access, buckets, startDate));
    }
    // A request that broke off or timed out is closed without an answer.
    close(client);
  }
}

}  // namespace support
