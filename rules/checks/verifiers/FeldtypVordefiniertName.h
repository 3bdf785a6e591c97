#pragma once

/// The names by which a field record asks for a predefined type. Each is spelled like its constant.
namespace olvernrules_48_0::FeldtypVordefiniertName {

inline constexpr char BIC[] = "BIC";
inline constexpr char Bundesfinanzamtsnummer[] = "Bundesfinanzamtsnummer";
inline constexpr char Bundessteuernummer[] = "Bundessteuernummer";
inline constexpr char DATUM_MMJJ[] = "DATUM_MMJJ";
inline constexpr char DATUM_TTMMJJ[] = "DATUM_TTMMJJ";
inline constexpr char deutscheUStIdNr[] = "deutscheUStIdNr";
inline constexpr char EMail[] = "EMail";
inline constexpr char EinheitswertAktenzeichen[] = "EinheitswertAktenzeichen";
inline constexpr char IBAN[] = "IBAN";
inline constexpr char IDNr[] = "IDNr";
inline constexpr char Laenderkuerzel[] = "Laenderkuerzel";
inline constexpr char Steuernummer[] = "Steuernummer";
inline constexpr char UStIdNr[] = "UStIdNr";
inline constexpr char WirtschaftsIdentifikationsnummer[] = "WirtschaftsIdentifikationsnummer";

}  // namespace olvernrules_48_0::FeldtypVordefiniertName
