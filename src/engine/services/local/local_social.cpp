#include "engine/services/local/local_social.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace engine {
namespace {

std::string Me(const std::string& email) {
  return fmt::format(R"({{"id":"1","name":{}{}}})", Json::Quote(Settings::Text("social.name", "Player")),
                     email.empty() ? "" : R"(,"email":)" + Json::Quote(email));
}

std::string Friends() {
  std::vector<std::string> entries;
  for (const std::string& name : Settings::List("social.friends")) {
    entries.push_back(fmt::format(R"({{"id":"{}","name":{}}})", entries.size() + 2, Json::Quote(name)));
  }
  return fmt::format(R"({{"data":[{}]}})", fmt::join(entries, ","));
}

}  // namespace

void LocalSocial::Initialize(Reply<> done, Reply<bool> shown) {
  gameShown = std::move(shown);
  Answer([this, done, succeeds = !conduct.fails] {
    initialized = initialized || succeeds;
    done();
  });
}

void LocalSocial::LogIn(const std::vector<std::string>& readPermissions, Reply<> done) {
  const bool mayReadEmail = std::ranges::count(readPermissions, "email") > 0;
  const std::string email = mayReadEmail ? Settings::Text("social.email", "player@example.com") : "";
  PassThroughDialogue();
  Answer([done, email, succeeds = initialized && !conduct.fails] {
    if (succeeds) WriteFile(AccountFile(), email);
    done();
  });
}

bool LocalSocial::IsLoggedIn() const { return initialized && FileExists(AccountFile()); }

void LocalSocial::LogOut() { DeleteFile(AccountFile()); }

void LocalSocial::Graph(const std::string& path, Reply<const GraphAnswer&> done) { Answer(done, Look(path)); }

Social::GraphAnswer LocalSocial::Look(const std::string& path) const {
  if (conduct.fails) return {.error = "The social network cannot be reached"};
  if (!IsLoggedIn()) return {.error = "Nobody is logged in"};
  const std::string node = path.substr(0, path.find('?'));
  if (node == "/me") return {.raw = Me(ReadFile(AccountFile()).value_or(""))};
  if (node == "/me/friends") return {.raw = Friends()};
  return {.error = "There is nothing at " + node};
}

void LocalSocial::ShareLink(const Post& post) {
  Publish(fmt::format("share\t{}\t{}\t{}\t{}", post.link, post.title, post.description, post.picture));
}

void LocalSocial::SendAppRequest(const std::string& message, const std::string& title) {
  Publish(fmt::format("request\t{}\t{}", title, message));
}

void LocalSocial::PassThroughDialogue() {
  Answer(gameShown, false);
  Answer(gameShown, true);
}

void LocalSocial::Publish(const std::string& line) {
  PassThroughDialogue();
  if (!conduct.fails) AppendLine(Journal(), line);
}

}  // namespace engine
