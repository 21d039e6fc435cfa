/*
 * Keeps a price's look in step with the wallet. SetCost, the start and a change of coins seen in
 * an update all lead to ShowFor, which sets colour, face and badge from one comparison.
 */
#include "restaurant/price_tag.h"

#include "common/screen_writes.h"
#include "data/game_balance.h"
#include "platform/content/component_type.h"
#include "platform/core/screen_object.h"

namespace bistro {

const platform::ComponentType<PriceTag> kPriceTagType("PriceTag", [](auto& type) {
  type.Field("face", &PriceTag::face)
      .Field("shortFace", &PriceTag::shortFace)
      .Field("shortColor", &PriceTag::shortColor)
      .Field("shortBy", &PriceTag::shortBy)
      .Field("shortByText", &PriceTag::shortByText);
});

namespace {

// The minus sign, not a hyphen, as a price reads.
constexpr const char* kMinus = "\u2212";

}  // namespace

void PriceTag::SetCost(int cost) {
  cost_ = cost;
  ShowFor(GameBalance::CurrentAmount());
}

void PriceTag::OnStart() {
  ShowFor(GameBalance::CurrentAmount());
}

void PriceTag::OnUpdate() {
  const int coins = GameBalance::CurrentAmount();
  if (shownFor_ != coins) ShowFor(coins);
}

void PriceTag::ShowFor(int coins) {
  shownFor_ = coins;
  // Coins equal to the price are enough: at a price of 10, 10 coins show the authored look and 3
  // coins show the badge text −7.
  const bool isShort = coins < cost_;
  if (auto* price = object().Find<platform::Text>()) {
    // Kept once, before the first overwrite; reading it again while the short colour shows would
    // lose the authored one.
    if (!priceColor_) priceColor_ = price->color;
    price->color = isShort ? shortColor : *priceColor_;
  }
  if (face && !shortFace.empty()) {
    if (!faceSprite_) faceSprite_ = face->sprite;
    face->sprite = isShort ? shortFace : *faceSprite_;
  }
  if (shortBy) shortBy->SetActiveFlag(isShort);
  if (shortByText && isShort) shortByText->text = kMinus + std::to_string(cost_ - coins);
}

void ShowPriceAt(const platform::ScreenObject& row, std::string_view path, int cost) {
  WriteTextAt(row, path, std::to_string(cost));
  platform::ScreenObject* found = row.Find(path);
  if (PriceTag* tag = found ? found->Find<PriceTag>() : nullptr) tag->SetCost(cost);
}

}  // namespace bistro
