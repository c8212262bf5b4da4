/*
 * Fetches the promotion feed, or reads a local copy, and publishes its values and pictures.
 * `start` launches the feed routine and a skip timer side by side. Once a feed is fetched or an
 * earlier one is held, two more routines load the pictures, and `update` puts each on its sprite
 * once. The local-copy path fills in the values but starts no picture routine. The document and
 * the link and rating texts are shared and last until `reset`.
 */
#include "game/promo/ReadXML.hpp"

#include "engine/core/Events.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/services/Url.hpp"
#include "engine/services/WebRequest.hpp"
#include "game/promo/FeedValues.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Globals.hpp"

namespace hover::game {

void ReadXML::start() {
  isSkip = false;
  // Offline the local copy is read at once: nothing to wait for.
  if (LoadingPopUp && services(engine()).network().reachable()) LoadingPopUp->setActive(true);
  startRoutine(loadFeed());
  // Runs independently of the feed, so a slow or stuck request cannot keep the loading panel up
  // beyond `kSkipSeconds`.
  startRoutine(skipTimer());
}

Routine ReadXML::loadFeed() {
  co_await nextFrame();
  if (!services(engine()).network().reachable()) {
    hideLoading();
    readLocalCopy();
    co_return;
  }
  feedRequest_ = fetchFeed();
  // A null request means the address was refused, so there is nothing to wait for.
  co_await until([this] { return !feedRequest_ || feedRequest_->done(); });
  std::optional<XmlDocument> fetched;
  if (feedRequest_) fetched = fetchedFeed(*feedRequest_);
  if (!fetched && !xmlDoc) {
    // Nothing fetched and nothing held: the local copy, as offline.
    hideLoading();
    readLocalCopy();
    co_return;
  }
  std::string source = "the feed held before";
  if (fetched) {
    xmlDoc = std::move(fetched);
    source = feedRequest_->url();
  } else {
    // On a fresh fetch the panel stays up until the promotion picture is dealt with; here it goes
    // at once.
    hideLoading();
  }
  // Both routines wait a frame before using their addresses, which gives `readValues` below time
  // to fill them in.
  startRoutine(loadPromoImage());
  startRoutine(loadDownloadNowImage());
  readValues(source);
}

// Null when the configured address may not be fetched: plain http would let
// anyone on the way swap the links the game opens, so only this machine may
// serve it unencrypted.
std::shared_ptr<WebRequest> ReadXML::fetchFeed() {
  Services& s = services(engine());
  const std::string address = s.config().get(kFeedAddress);
  if (url::scheme(address) != "https" && !url::isLoopback(address)) {
    engine().reportError("ReadXML", "the feed address '" + address + "' (configured as \"" + kFeedAddress +
                                        "\") is not https nor this machine's http; reading the local copy");
    return nullptr;
  }
  return s.web().getText(address);
}

// Gives nothing both for a failed request and for text that does not parse, but only the second is
// reported here. The caller then falls back to the held document or the local copy.
std::optional<XmlDocument> ReadXML::fetchedFeed(const WebRequest& request) {
  if (!request.ok()) return std::nullopt;
  XmlDocument feed = XmlDocument::parse(request.text());
  if (feed.empty()) {
    engine().reportError("ReadXML", "the feed from '" + request.url() + "' does not parse: " + feed.error());
    return std::nullopt;
  }
  return feed;
}

void ReadXML::readLocalCopy() {
  const std::optional<std::string> text = services(engine()).resources().loadText(kLocalCopy);
  // A missing copy still leaves a document in `xmlDoc`, which `readValues` dereferences without a
  // check; only a copy that was found but does not parse is reported.
  xmlDoc = XmlDocument::parse(text.value_or(""));
  if (text && xmlDoc->empty())
    engine().reportError("ReadXML", std::string("the local feed copy \"") + kLocalCopy + "\" does not parse: " +
                                        xmlDoc->error());
  readValues(std::string("the local copy \"") + kLocalCopy + "\"");
}

// A `feed` event says where the values came from and what is promoted.
void ReadXML::readValues(const std::string& source) {
  // Needs `xmlDoc` to be set. All seven values are replaced, so one missing from this feed clears
  // what an earlier read left.
  FeedValues v = readFeedValues(*xmlDoc, game_id, isPortrait);
  promogameID = std::move(v.promogameID);
  crossPromoImage = std::move(v.crossPromoImage);
  crossPromoLink = std::move(v.crossPromoLink);
  rateme_text = std::move(v.rateme_text);
  rateme_id = std::move(v.rateme_id);
  downloadnow_link = std::move(v.downloadnow_link);
  downloadNow_gotolink = std::move(v.downloadNow_gotolink);
  engine().events().emit("feed", source, crossPromoLink);
}

Routine ReadXML::loadPromoImage() {
  co_await fetchPicture(crossPromoImage, promoRequest_, img);
  hideLoading();
  // The popup opens only with a picture, and only if the skip timer has not run out; a later
  // picture still reaches its sprite through `update`.
  if (img && !isSkip && CrossPopUp) CrossPopUp->setActive(true);
}

Routine ReadXML::loadDownloadNowImage() {
  co_await fetchPicture(downloadnow_link, downloadNowRequest_, imgdownloadnow);
  if (!imgdownloadnow) co_return;
  downloadNowTexture = imgdownloadnow;
  // The manager gets the same shared texture, not a second decoded copy.
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) manager->downloadNow_texture = imgdownloadnow;
}

// Waits a frame so the values are read first. A failed fetch, or bytes that
// are no picture, leave `into` empty: nothing is shown or handed on.
Routine ReadXML::fetchPicture(const std::string& url, std::shared_ptr<WebRequest>& request,
                              std::shared_ptr<const Texture>& into) {
  // The parameters are references held across waits, so callers must pass members that outlive the
  // routine, not temporaries.
  co_await nextFrame();
  if (url.empty()) co_return;
  request = services(engine()).web().getBytes(url);
  co_await until([&request] { return request->done(); });
  into = pictureOf(*request);
}

std::shared_ptr<const Texture> ReadXML::pictureOf(const WebRequest& request) {
  if (!request.ok()) return nullptr;
  Texture picture = Texture::fromBytes(request.bytes());
  // A width of 0 is how a failed decode shows up.
  if (picture.width == 0) {
    engine().reportError("ReadXML", "'" + request.url() + "' is not a PNG or JPEG picture");
    return nullptr;
  }
  return std::make_shared<const Texture>(std::move(picture));
}

Routine ReadXML::skipTimer() {
  co_await seconds(kSkipSeconds);
  hideLoading();
  // From here on a picture that arrives late no longer opens the popup.
  isSkip = true;
}

void ReadXML::hideLoading() {
  if (LoadingPopUp) LoadingPopUp->setActive(false);
}

void ReadXML::update() {
  if (img && !onlyonce) {
    if (crossImageSprite) {
      const UiSprite& old = crossImageSprite->sprite;
      // Keeps the old origin but takes the new picture's size: a 100 by 100 rect at 0, 0 becomes
      // 512 by 256 for a picture of that size.
      const UiSprite::Rect rect{old.rect.x, old.rect.y, static_cast<float>(img->width), static_cast<float>(img->height)};
      crossImageSprite->sprite = spriteFromTexture("crossPromo", img, rect, old.pivot);
    }
    // Set even when there is no image to fill, so the check is not repeated every frame.
    onlyonce = true;
  }
  if (imgdownloadnow && !onlyonceagain) {
    if (donwloadNowImageSprite) {
      const UiSprite& old = donwloadNowImageSprite->sprite;
      // Unlike the promotion picture, this one keeps the old rect whole, size included.
      donwloadNowImageSprite->sprite = spriteFromTexture("downloadNow", imgdownloadnow, old.rect, old.pivot);
    }
    onlyonceagain = true;
  }
}

// Drops the held document too, so a failed fetch afterwards falls back to the local copy rather
// than to an older feed.
void ReadXML::reset() {
  xmlDoc.reset();
  crossPromoLink.clear();
  rateme_text.clear();
  rateme_id.clear();
  downloadNow_gotolink.clear();
  downloadNowTexture.reset();
}

// Registers the four shared texts under names prefixed with "ReadXML." and hooks `reset` into the
// registry; a new shared value needs clearing there as well.
void ReadXML::registerGlobals(TypeRegistry& types) {
  addGlobalText(types, "ReadXML.crossPromoLink", crossPromoLink);
  addGlobalText(types, "ReadXML.rateme_text", rateme_text);
  addGlobalText(types, "ReadXML.rateme_id", rateme_id);
  addGlobalText(types, "ReadXML.downloadNow_gotolink", downloadNow_gotolink);
  types.addReset(&ReadXML::reset);
}

}  // namespace hover::game
