#include "game/promo/ReadXML.hpp"

#include "game/state/Globals.hpp"

namespace hover::game {

void ReadXML::reset() {
  crossPromoLink.clear();
  rateme_text.clear();
  rateme_id.clear();
  downloadNow_gotolink.clear();
}

void ReadXML::registerGlobals(TypeRegistry& types) {
  addGlobalText(types, "ReadXML.crossPromoLink", crossPromoLink);
  addGlobalText(types, "ReadXML.rateme_text", rateme_text);
  addGlobalText(types, "ReadXML.rateme_id", rateme_id);
  addGlobalText(types, "ReadXML.downloadNow_gotolink", downloadNow_gotolink);
  types.addReset(&ReadXML::reset);
}

}  // namespace hover::game
