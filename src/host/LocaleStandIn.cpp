/*
 * Turns the name of a system locale into a short JSON text with its language and country codes,
 * and serves that text through a Java class. UserLocale finds the name in the environment, and
 * InstallLocaleClass takes a name and converts it once. The defined method returns that finished
 * text on each call, so a change of the environment after installation doesn't show.
 */
#include "host/LocaleStandIn.h"

#include <cstdlib>

#include "engine/java/JavaRuntime.h"
#include "engine/records/RecordJson.h"
#include "host/Host.h"

namespace {

/// ISO 3166: each two-letter code with its three-letter one.
constexpr std::string_view CountryCodes =
    "ADAND AEARE AFAFG AGATG AIAIA ALALB AMARM AOAGO AQATA ARARG ASASM ATAUT AUAUS AWABW AXALA AZAZE BABIH BBBRB BDBGD "
    "BEBEL BFBFA BGBGR BHBHR BIBDI BJBEN BLBLM BMBMU BNBRN BOBOL BQBES BRBRA BSBHS BTBTN BVBVT BWBWA BYBLR BZBLZ CACAN "
    "CCCCK CDCOD CFCAF CGCOG CHCHE CICIV CKCOK CLCHL CMCMR CNCHN COCOL CRCRI CUCUB CVCPV CWCUW CXCXR CYCYP CZCZE DEDEU "
    "DJDJI DKDNK DMDMA DODOM DZDZA ECECU EEEST EGEGY EHESH ERERI ESESP ETETH FIFIN FJFJI FKFLK FMFSM FOFRO FRFRA GAGAB "
    "GBGBR GDGRD GEGEO GFGUF GGGGY GHGHA GIGIB GLGRL GMGMB GNGIN GPGLP GQGNQ GRGRC GSSGS GTGTM GUGUM GWGNB GYGUY HKHKG "
    "HMHMD HNHND HRHRV HTHTI HUHUN IDIDN IEIRL ILISR IMIMN ININD IOIOT IQIRQ IRIRN ISISL ITITA JEJEY JMJAM JOJOR JPJPN "
    "KEKEN KGKGZ KHKHM KIKIR KMCOM KNKNA KPPRK KRKOR KWKWT KYCYM KZKAZ LALAO LBLBN LCLCA LILIE LKLKA LRLBR LSLSO LTLTU "
    "LULUX LVLVA LYLBY MAMAR MCMCO MDMDA MEMNE MFMAF MGMDG MHMHL MKMKD MLMLI MMMMR MNMNG MOMAC MPMNP MQMTQ MRMRT MSMSR "
    "MTMLT MUMUS MVMDV MWMWI MXMEX MYMYS MZMOZ NANAM NCNCL NENER NFNFK NGNGA NINIC NLNLD NONOR NPNPL NRNRU NUNIU NZNZL "
    "OMOMN PAPAN PEPER PFPYF PGPNG PHPHL PKPAK PLPOL PMSPM PNPCN PRPRI PSPSE PTPRT PWPLW PYPRY QAQAT REREU ROROU RSSRB "
    "RURUS RWRWA SASAU SBSLB SCSYC SDSDN SESWE SGSGP SHSHN SISVN SJSJM SKSVK SLSLE SMSMR SNSEN SOSOM SRSUR SSSSD STSTP "
    "SVSLV SXSXM SYSYR SZSWZ TCTCA TDTCD TFATF TGTGO THTHA TJTJK TKTKL TLTLS TMTKM TNTUN TOTON TRTUR TTTTO TVTUV TWTWN "
    "TZTZA UAUKR UGUGA UMUMI USUSA UYURY UZUZB VAVAT VCVCT VEVEN VGVGB VIVIR VNVNM VUVUT WFWLF WSWSM YEYEM YTMYT ZAZAF "
    "ZMZMB ZWZWE ";

std::string_view ThreeLetterCode(std::string_view country) {
    // An entry takes six characters: the short code, the long one and a space. The last entry
    // needs its trailing space too, or remove_prefix(6) would run past the end. "US" stops at
    // "USUSA " and yields "USA".
    for (std::string_view rest = CountryCodes; !rest.empty(); rest.remove_prefix(6)) {
        if (rest.substr(0, 2) == country) return rest.substr(2, 3);
    }
    // An unknown, empty or lower-case country ends up here and gets an empty three-letter code.
    return {};
}

struct Locale {
    std::string Language, Country, ThreeLetterCountry;

    void Fields(auto& field) {
        field("Cc", Country);
        field("Cc3", ThreeLetterCountry);
        field("La", Language);
    }
};

/// From a name of the form language_COUNTRY.encoding@variant, where all but the language may be missing.
std::string LocaleJson(std::string_view name) {
    // Without either mark the position is npos, and substr keeps the whole name.
    // "de_AT.UTF-8@euro" becomes "de_AT".
    name = name.substr(0, name.find_first_of(".@"));
    // This has to follow the cut, so that "C.UTF-8" is recognized as "C".
    if (name.empty() || name == "C" || name == "POSIX") name = "en_US";
    const size_t underscore = name.find('_');
    // npos + 1 would wrap to 0 and take the language for the country, so "de" alone is handled
    // apart and gets an empty country.
    const std::string country(underscore == name.npos ? "" : name.substr(underscore + 1));
    return RecordJson::Write(
        Locale{std::string(name.substr(0, underscore)), country, std::string(ThreeLetterCode(country))});
}

}  // namespace

std::string UserLocale() {
    // The order is that of POSIX: LC_ALL overrides the single category, and LANG is the fallback.
    // A variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name && *name) return name;
    }
    return "C";
}

void InstallLocaleClass(JavaRuntime& java, std::string_view locale) {
    java.DefineClass("com.pelmor.pelmorutilities.PelmorLocale").Define("GetCurrentLocale", [json = LocaleJson(locale)] {
        return json;
    });
}
