#pragma once

// The ad networks behind the host. A suffix marks a further placement with the same network.
enum class SORVEK_ADS_PLATFORM_TYPE {
  Google,
  Facebook,
  Unity,
  Chartboost,
  Vungle,
  Applovin,
  Google_M,
  Google_L,
  Facebook_H,
  TradPlus,
  Amazon,
  None,
};
