#pragma once

#include <string_view>

namespace corvallen {

// clang-format off
enum class NATION_CODE {
    NT_UNKNOWN, NT_AF_ZA, NT_AR_SA, NT_EU_ES, NT_BE_BY, NT_BG_BG, NT_CA_ES, NT_ZH_CN, NT_CS_CZ, NT_DA_DK, NT_NL_NL,
    NT_EN_US, NT_ET_EE, NT_FO_FO, NT_FI_FI, NT_FR_FR, NT_DE_DE, NT_EL_GR, NT_HE_IL, NT_HU_HU, NT_IS_IS, NT_ID_ID,
    NT_IT_IT, NT_JA_JP, NT_KO_KR, NT_LV_LV, NT_LT_LT, NT_NO_NO, NT_PL_PL, NT_PT_PT, NT_RO_RO, NT_RU_RU, NT_SR_RS,
    NT_SK_SK, NT_SL_SI, NT_ES_ES, NT_SV_SE, NT_TH_TH, NT_TR_TR, NT_UK_UA, NT_VI_VN, NT_ZZ_US,
};
// clang-format on

/// From an ISO 639-1 code. A device that does not know its language gives NT_ZZ_US, an unlisted language NT_UNKNOWN.
NATION_CODE NationOfLanguage(std::string_view language);

}  // namespace corvallen
