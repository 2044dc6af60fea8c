#pragma once

namespace Kelt::Ads {

// Where a full-screen view's advert is in its load; Showing is never entered:
// a view goes back to None when it shows.
enum class AsdStatus : int { None = 0, Loading = 1, Loaded = 2, Showing = 3 };

}  // namespace Kelt::Ads
