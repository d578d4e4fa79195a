/*
 * request.cpp - the kavr-tc requests: render, parse, wrap, convert and
 * format, each run on the engine under the request's standard.
 */
#include "request.h"

#include <optional>
#include <string_view>

#include "engine.h"
#include "vocabulary.h"
#include "words.h"

namespace {

/* The engine reads at most this much of a text: what the display holds.
 * A longer TEXT is refused rather than cut, so a count never comes from
 * part of what was asked. */
constexpr size_t nMaxText = ENGINE_BUF - 1;

/* A request that failed: the message behind "error: ". */
struct Failure {
    std::string sWhy;
};

Answer Ok(std::string sText)
{
    return {true, std::move(sText)};
}

Answer Fail(const std::string &sWhy)
{
    return {false, "error: " + sWhy};
}

/* The words every request takes, in order: a display type, a standard, a
 * count or a format number.  Each reader leaves the first failure in
 * oFailure and then reads nothing more. */
class RequestArgs {
public:
    explicit RequestArgs(std::string_view sRest) : sRest_(sRest) {}

    int Type(const char *szWhat)
    {
        std::string_view sWord = Word(szWhat);
        int iType = TypeOfWord(sWord);
        if (iType < 0 && !oFailure)
            oFailure = Failure{"unknown " + std::string(szWhat) + " " + Quoted(sWord) + " (" +
                               TypeWordList() + ")"};
        return iType < 0 ? 0 : iType;
    }

    void Standard()
    {
        std::string_view sWord = Word("standard");
        int iStd = StandardOfWord(sWord);
        if (iStd < 0 && !oFailure)
            oFailure = Failure{"unknown standard " + Quoted(sWord) + " (" + StandardWordList() + ")"};
        iNtscPal = static_cast<int16_t>(iStd < 0 ? STD_NTSC : iStd);
    }

    int32_t Count(const char *szWhat)
    {
        std::string_view sWord = Word(szWhat);
        std::optional<int32_t> oCount = CountFromWord(sWord);
        if (!oCount && !oFailure)
            oFailure = Failure{std::string(szWhat) + " " + Quoted(sWord) +
                               " is not a signed 32-bit decimal integer"};
        return oCount.value_or(0);
    }

    /* The TEXT of parse: everything behind the one blank after the last
     * word, blanks included; nothing left is the empty text. */
    std::string_view Text()
    {
        std::string_view sText = sRest_.empty() ? sRest_ : sRest_.substr(1);
        sRest_ = {};
        if (sText.size() > nMaxText && !oFailure)
            oFailure = Failure{"text longer than " + std::to_string(nMaxText) + " characters"};
        return sText;
    }

    /* Words behind the last field are a mistake in the request. */
    void End()
    {
        std::string_view sWord = NextWord(sRest_);
        if (!sWord.empty() && !oFailure)
            oFailure = Failure{"unexpected " + Quoted(sWord) + " at the end of the request"};
    }

    std::optional<Failure> oFailure;

private:
    std::string_view Word(const char *szWhat)
    {
        std::string_view sWord = NextWord(sRest_);
        if (sWord.empty() && !oFailure)
            oFailure = Failure{"missing " + std::string(szWhat)};
        return sWord;
    }

    std::string_view sRest_;
};

std::string DisplayText(int32_t lCount, int iType)
{
    CALCREG reg = {lCount, static_cast<int16_t>(iType)};
    char szWork[ENGINE_BUF];
    return RenderMasked(&reg, szWork, iType);
}

Answer Render(RequestArgs &words)
{
    int iType = words.Type("display type");
    words.Standard();
    int32_t lCount = words.Count("count");
    words.End();
    if (words.oFailure)
        return Fail(words.oFailure->sWhy);
    return Ok(DisplayText(lCount, iType));
}

Answer Parse(RequestArgs &words)
{
    int iType = words.Type("display type");
    words.Standard();
    std::string sText(words.Text());
    if (words.oFailure)
        return Fail(words.oFailure->sWhy);
    CALCREG reg = {0, static_cast<int16_t>(iType)};
    ParseDigits(sText.c_str(), &reg, iType);
    return Ok(std::to_string(reg.lCount));
}

Answer Wrap(RequestArgs &words)
{
    int iType = words.Type("display type");
    words.Standard();
    CALCREG reg = {words.Count("count"), static_cast<int16_t>(iType)};
    words.End();
    if (words.oFailure)
        return Fail(words.oFailure->sWhy);
    WrapValue(&reg);
    return Ok(std::to_string(reg.lCount));
}

/* A change of display type: between a TV and a film type the count goes
 * to the new rate, then it is wrapped.  Choosing the type that is already
 * shown changes nothing, not even by wrapping. */
Answer Convert(RequestArgs &words)
{
    int iFrom = words.Type("display type FROM");
    int iTo = words.Type("display type TO");
    words.Standard();
    CALCREG reg = {words.Count("count"), static_cast<int16_t>(iFrom)};
    words.End();
    if (words.oFailure)
        return Fail(words.oFailure->sWhy);
    if (iFrom == iTo)
        return Ok(std::to_string(reg.lCount));
    if ((aiTypeClass[iFrom] & aiTypeClass[iTo]) == 0) {
        if (aiTypeClass[iFrom] == CLASS_TV)
            TvToFilm(&reg, iTo);
        else
            FilmToTv(&reg, iTo);
    }
    reg.iType = static_cast<int16_t>(iTo);
    WrapValue(&reg);
    return Ok(std::to_string(reg.lCount));
}

Answer Format(RequestArgs &words)
{
    int iType = words.Type("display type");
    words.Standard();
    int32_t lFormat = words.Count("format number");
    CALCREG reg = {words.Count("count"), static_cast<int16_t>(iType)};
    words.End();
    if (words.oFailure)
        return Fail(words.oFailure->sWhy);
    if (lFormat < 0 || lFormat >= aiFormatCount[iType])
        return Fail("format number " + std::to_string(lFormat) + " outside 0.." +
                    std::to_string(aiFormatCount[iType] - 1) + " for this display type");
    char szText[ENGINE_BUF];
    return Ok(FormatForCopy(&reg, szText, static_cast<int>(lFormat)));
}

}  // namespace

bool IsBlankLine(std::string_view sLine)
{
    return sLine.find_first_not_of(" \t") == std::string_view::npos;
}

Answer RunRequest(std::string_view sLine)
{
    if (sLine.find('\0') != std::string_view::npos)
        return Fail("NUL byte in request");
    std::string_view sRest = sLine;
    std::string_view sVerb = NextWord(sRest);
    RequestArgs words(sRest);
    /* each request of the vocabulary, by its REQ_ value */
    static Answer (*const apfnRequest[NUM_REQUESTS])(RequestArgs &) = {Render, Parse, Wrap, Convert, Format};
    int iRequest = RequestOfWord(sVerb);
    if (iRequest < 0)
        return Fail("unknown request " + Quoted(sVerb) + " (" + RequestWordList() + ")");
    return apfnRequest[iRequest](words);
}
