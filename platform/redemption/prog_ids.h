// The ProgIDs of the privately labelled Redemption build the add-in creates its objects by.
#pragma once

namespace redemption {

inline constexpr char kSafeMailItem[] = "qolmRedemption.qolmSafeMailItem";
inline constexpr char kSafePostItem[] = "qolmRedemption.qolmSafePostItem";
inline constexpr char kSafeInspector[] = "qolmRedemption.qolmSafeInspector";
inline constexpr char kMAPIUtils[] = "qolmRedemption.qolmMAPIUtils";
inline constexpr char kRDOSession[] = "qolmRedemption.qolmRDOSession";

}  // namespace redemption
