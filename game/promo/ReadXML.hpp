#pragma once
// The promotion feed: fetched once a start from the configured address "feed"
// (https, or http from this machine only), or read from the local copy, the
// text resource "Tovmar", when offline or when the fetch fails with no feed
// held yet. Online, the promotion picture fills the cross-promotion pop-up if
// it arrives within 10 s; the download-now picture is kept for the game
// manager. The values that outlive the scene are script globals
// "ReadXML.<name>", back to empty by reset().

#include <memory>
#include <optional>
#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/services/Texture.hpp"
#include "engine/services/Xml.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Image.hpp"

namespace hover {
class TypeRegistry;
class WebRequest;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class ReadXML : public Component {
 public:
  static constexpr float kSkipSeconds = 10;
  static constexpr const char* kLocalCopy = "Tovmar";
  static constexpr const char* kFeedAddress = "feed";

  bool isPortrait = false;
  int game_id = 0;
  Ref<Image> crossImageSprite;
  Ref<Image> donwloadNowImageSprite;  // may be unset
  Ref<GameObject> CrossPopUp;
  Ref<GameObject> LoadingPopUp;

  std::string crossPromoImage;
  std::string downloadnow_link;
  std::string promogameID;
  std::shared_ptr<const Texture> img;
  std::shared_ptr<const Texture> imgdownloadnow;
  bool isSkip = false;
  bool onlyonce = false;
  bool onlyonceagain = false;

  static inline std::optional<XmlDocument> xmlDoc;
  static inline std::string crossPromoLink;
  static inline std::string rateme_text;
  static inline std::string rateme_id;
  static inline std::string downloadNow_gotolink;
  // The download-now picture, kept for a game manager that wakes later.
  static inline std::shared_ptr<const Texture> downloadNowTexture;

  void start() override;
  void update() override;

  Routine loadFeed();
  Routine loadPromoImage();
  Routine loadDownloadNowImage();
  Routine skipTimer();

  static void reset();
  static void registerGlobals(TypeRegistry& types);
  static void describe(Type<ReadXML>& t);

 private:
  std::shared_ptr<WebRequest> fetchFeed();
  std::optional<XmlDocument> fetchedFeed(const WebRequest& request);
  void readLocalCopy();
  void readValues(const std::string& source);
  // The members outlive the routines' waits (the component's own routines stop with it).
  Routine fetchPicture(const std::string& url, std::shared_ptr<WebRequest>& request,
                       std::shared_ptr<const Texture>& into);
  std::shared_ptr<const Texture> pictureOf(const WebRequest& request);
  void hideLoading();

  std::shared_ptr<WebRequest> feedRequest_;
  std::shared_ptr<WebRequest> promoRequest_;
  std::shared_ptr<WebRequest> downloadNowRequest_;
};

}  // namespace hover::game
