#pragma once
// The surname tables of the countries whose people get typical surnames.
#include <string>
#include <vector>

// The surname table of a country (Windows-1252); empty for a country
// without one. England's ends with one empty entry, which the person code
// skips by drawing again.
const std::vector<std::string>& GetSurnameTable(int countryId);
// The countries that have a table.
std::vector<int> SurnameTableCountries();
// Every line of the compiled-in tables that could not be read; empty when well.
const std::vector<std::string>& SurnameTableErrors();
