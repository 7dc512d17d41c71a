/*
 * Forwards a scene's buttons to the cloud and social managers, which must exist when a button is
 * pressed. Cloud answers are picked up by polling in each update, while the friends' list gets the
 * report's object as its target.
 */
#include "core/profile/aws_connection.h"
#include "core/profile/facebook_connection.h"
#include "engine/text/world_text.h"

namespace game {

/// Lets a developer scene reach the cloud and social calls of the lasting managers, and shows their answers.
class ServiceConsole : public Component {
 public:
  Ref<WorldText> report;

  static void ListBuckets() { AwsConnection::Instance()->GetBucketList(); }
  static void ListObjects() { AwsConnection::Instance()->GetObjects(); }
  static void DeleteCloudCopy() { AwsConnection::Instance()->DeleteObject(); }
  static void Share() { FacebookConnection::Instance()->FacebookShare(); }
  static void Invite() { FacebookConnection::Instance()->FacebookGameRequest(); }

  void ListFriends() const {
    // Set before the request, so the target is in place whenever the answer comes.
    FacebookConnection::Instance()->FriendsText = ObjectOf(report);
    FacebookConnection::Instance()->GetFriendsPlayingThisGame();
  }

 private:
  void OnUpdate() override {
    const auto cloud = AwsConnection::Instance();
    // Compared with the last copy, not with the report, so other text shown there stays until the
    // cloud's text changes.
    if (cloud && cloud->text != lastCloudText) report->text = lastCloudText = cloud->text;
  }

  std::string lastCloudText;
};

DESCRIBE(ServiceConsole, Component, FIELDS(report),
         ACTIONS(ListBuckets, ListObjects, DeleteCloudCopy, Share, Invite, ListFriends));

}  // namespace game
