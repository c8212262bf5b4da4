/*
 * Registers the feed reader with the reflection registry: its per-component fields and coroutines
 * through `describe`, and its shared text values and their reset through `registerGlobals`.
 */
#include "game/promo/PromoTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "game/promo/ReadXML.hpp"

namespace hover::game {

void ReadXML::describe(Type<ReadXML>& t) {
  t.field("isPortrait", &ReadXML::isPortrait);
  // The id is limited to 0 to 1,000,000; it also forms the element name looked up in the feed.
  t.field("game_id", &ReadXML::game_id, between(0, 1'000'000));
  t.field("crossImageSprite", &ReadXML::crossImageSprite);
  t.field("donwloadNowImageSprite", &ReadXML::donwloadNowImageSprite);
  t.field("CrossPopUp", &ReadXML::CrossPopUp);
  t.field("LoadingPopUp", &ReadXML::LoadingPopUp);
  t.field("promogameID", &ReadXML::promogameID);
  t.field("crossPromoImage", &ReadXML::crossPromoImage);
  t.field("downloadnow_link", &ReadXML::downloadnow_link);
  t.field("isSkip", &ReadXML::isSkip);
  t.field("onlyonce", &ReadXML::onlyonce);
  t.field("onlyonceagain", &ReadXML::onlyonceagain);
  t.routine("loadFeed", &ReadXML::loadFeed);
  t.routine("loadPromoImage", &ReadXML::loadPromoImage);
  t.routine("loadDownloadNowImage", &ReadXML::loadDownloadNowImage);
  t.routine("skipTimer", &ReadXML::skipTimer);
}

void registerPromoTypes(TypeRegistry& types) {
  types.add<ReadXML>("ReadXML");
  // The links and rating texts are static, so they are registered as globals instead of fields.
  ReadXML::registerGlobals(types);
}

}  // namespace hover::game
