// Why a run was refused, in one or two sentences with the case's own numbers, in the language
// of the dialogs. The message box says what; this says why.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "explain_parts.h"
#include "language/language.h"
#include "numeric/number.h"

namespace kalvero::solutions {
namespace {

using cases::Stop;

struct Text {
    std::string_view id;
    std::array<std::string_view, 3> text;  // English, Catalan, Spanish
};

constexpr Text kTexts[] = {
    {"few",
     {"Only {0} of the quantities give a number{1}: three are needed to work out the others.",
      "Només {0} de les quantitats donen un nombre{1}: en calen tres per calcular les altres.",
      "Solo {0} de las cantidades dan un número{1}: hacen falta tres para calcular las demás."}},
    {"few sum row",
     {"Besides S, only {0} of the five fields give a number{1}: the sum row needs S and two of them.",
      "A part de S, només {0} dels cinc camps donen un nombre{1}: la fila de la suma necessita S i dos d'ells.",
      "Aparte de S, solo {0} de los cinco campos dan un número{1}: la fila de la suma necesita S y dos de ellos."}},
    {"d zero",
     {"d = 0 makes every term equal to the first, so n cannot follow from the terms or the sum: the difference "
      "must not be 0.",
      "d = 0 fa tots els termes iguals al primer, i n no es pot deduir dels termes ni de la suma: la diferència no "
      "pot ser 0.",
      "d = 0 hace todos los términos iguales al primero, y n no se puede deducir de los términos ni de la suma: la "
      "diferencia no puede ser 0."}},
    {"n below two",
     {"n = {0} is the number of terms; a progression needs at least 2 terms, so n must be 2 or more.",
      "n = {0} és el nombre de termes; una progressió necessita com a mínim 2 termes, així que n ha de ser 2 o més.",
      "n = {0} es el número de términos; una progresión necesita al menos 2 términos, así que n debe ser 2 o más."}},
    {"r one",
     {"r = 1 makes every term equal, and the sum (an·r - a1)/(r - 1) would divide by r - 1 = 0: the ratio must "
      "not be 1.",
      "r = 1 fa tots els termes iguals, i la suma (an·r - a1)/(r - 1) dividiria per r - 1 = 0: la raó no pot ser 1.",
      "r = 1 hace todos los términos iguales, y la suma (an·r - a1)/(r - 1) dividiría por r - 1 = 0: la razón no "
      "puede ser 1."}},
    {"not positive",
     {"{0} = {1} is not positive: capitals, debts, rates, times and payments must all be greater than 0.",
      "{0} = {1} no és positiu: els capitals, els deutes, els interessos, els temps i els pagaments han de ser "
      "tots més grans que 0.",
      "{0} = {1} no es positivo: los capitales, las deudas, los intereses, los tiempos y los pagos deben ser todos "
      "mayores que 0."}},
    {"not whole",
     {"{0} = {1} is not a whole number, but n counts the terms: no progression has these data.",
      "{0} = {1} no és un nombre enter, però n compta els termes: cap progressió no té aquestes dades.",
      "{0} = {1} no es un número entero, pero n cuenta los términos: ninguna progresión tiene estos datos."}},
    {"no real root",
     {"n solves {0}·n^2 + {1}·n + {2} = 0, whose discriminant B^2 - 4·A·C = {3} is negative: there is no real n, "
      "so no progression has these data.",
      "n resol {0}·n^2 + {1}·n + {2} = 0, el discriminant de la qual, B^2 - 4·A·C = {3}, és negatiu: no hi ha cap "
      "n real, i cap progressió no té aquestes dades.",
      "n resuelve {0}·n^2 + {1}·n + {2} = 0, cuyo discriminante B^2 - 4·A·C = {3} es negativo: no hay ningún n "
      "real, y ninguna progresión tiene estos datos."}},
    {"step",
     {"The step {0}, that is {1}, cannot be worked out: it would divide by zero, take the logarithm of a number "
      "that is not positive or the square root of a negative one, or give a number too large.",
      "El pas {0}, és a dir {1}, no es pot calcular: dividiria per zero, prendria el logaritme d'un nombre que no "
      "és positiu o l'arrel quadrada d'un de negatiu, o donaria un nombre massa gran.",
      "El paso {0}, es decir {1}, no se puede calcular: dividiría por cero, tomaría el logaritmo de un número que "
      "no es positivo o la raíz cuadrada de uno negativo, o daría un número demasiado grande."}},
    {"no step",
     {"With these numbers a formula of the case cannot be worked out: it would divide by zero, take the "
      "logarithm of a number that is not positive or the square root of a negative one, or give a number too "
      "large.",
      "Amb aquests nombres una fórmula del cas no es pot calcular: dividiria per zero, prendria el logaritme d'un "
      "nombre que no és positiu o l'arrel quadrada d'un de negatiu, o donaria un nombre massa gran.",
      "Con estos números una fórmula del caso no se puede calcular: dividiría por cero, tomaría el logaritmo de un "
      "número que no es positivo o la raíz cuadrada de uno negativo, o daría un número demasiado grande."}},
    {"too many",
     {"{0} = {1} is beyond what the calculator counts: at most 32767 terms, and 1000 means between two numbers.",
      "{0} = {1} passa del que la calculadora compta: com a molt 32767 termes, i 1000 mitjanes entre dos nombres.",
      "{0} = {1} supera lo que la calculadora cuenta: como mucho 32767 términos, y 1000 medios entre dos "
      "números."}},
    {"not determined",
     {"{0}, r = {1} and S = {2} do not say how many terms there are: S is the sum of all of them, so no n "
      "follows. Give n, an or Sn instead of one of them.",
      "{0}, r = {1} i S = {2} no diuen quants termes hi ha: S és la suma de tots, i no se'n dedueix cap n. Doneu n, "
      "an o Sn en lloc d'una d'aquestes dades.",
      "{0}, r = {1} y S = {2} no dicen cuántos términos hay: S es la suma de todos, y no se deduce ningún n. Dé n, "
      "an o Sn en lugar de uno de estos datos."}},
    {"no rule",
     {"There is no rule that finds both r and n from S = {0}, {1} and {2}: give r or n as one of the three data.",
      "No hi ha cap regla que trobi alhora r i n a partir de S = {0}, {1} i {2}: doneu r o n com una de les tres "
      "dades.",
      "No hay ninguna regla que halle a la vez r y n a partir de S = {0}, {1} y {2}: dé r o n como uno de los tres "
      "datos."}},
    {"r above one",
     {"r = (S - Sn)/(S - Sn + an) = {0} = {1}, not below 1: an infinite sum S exists only when |r| < 1, so no "
      "progression has these data.",
      "r = (S - Sn)/(S - Sn + an) = {0} = {1}, que no és menor que 1: una suma infinita S només existeix quan "
      "|r| < 1, així que cap progressió no té aquestes dades.",
      "r = (S - Sn)/(S - Sn + an) = {0} = {1}, que no es menor que 1: una suma infinita S solo existe cuando "
      "|r| < 1, así que ninguna progresión tiene estos datos."}},
    {"no ratio",
     {"The equation {0} = 0 changes sign nowhere between {1} and {2}: no ratio in that interval fits the data.",
      "L'equació {0} = 0 no canvia de signe enlloc entre {1} i {2}: cap raó d'aquest interval no encaixa amb les "
      "dades.",
      "La ecuación {0} = 0 no cambia de signo en ningún punto entre {1} y {2}: ninguna razón de ese intervalo "
      "encaja con los datos."}},
    {"sum row interval",
     {" While the sum row is hidden the search looks between 1 and 20, while it is shown between 0 and 1.",
      " Amb la fila de la suma amagada la cerca mira entre 1 i 20; amb la fila visible, entre 0 i 1.",
      " Con la fila de la suma oculta la búsqueda mira entre 1 y 20; con la fila visible, entre 0 y 1."}},
    {"deposits too much",
     {"{0} deposits of {1} add up to {2}, {3} the capital of {4} without any interest: no positive interest rate "
      "makes them accumulate exactly that capital.",
      "{0} imposicions de {1} sumen {2}, {3} el capital de {4} sense cap interès: cap tipus d'interès positiu no "
      "fa que acumulin exactament aquest capital.",
      "{0} imposiciones de {1} suman {2}, {3} el capital de {4} sin ningún interés: ningún tipo de interés "
      "positivo hace que acumulen exactamente ese capital."}},
    {"more than", {"more than", "més que", "más que"}},
    {"as much as", {"as much as", "tant com", "tanto como"}},
    {"deposits above 90",
     {"{0} deposits of {1} would need a rate above 90 % to accumulate {2}: the search looks for rates between 0 "
      "and 90 % only.",
      "{0} imposicions de {1} necessitarien un interès de més del 90 % per acumular {2}: la cerca només mira "
      "interessos entre 0 i 90 %.",
      "{0} imposiciones de {1} necesitarían un interés de más del 90 % para acumular {2}: la búsqueda solo mira "
      "intereses entre 0 y 90 %."}},
    {"payments too little",
     {"{0} payments of {1} add up to {2}, {3} the debt of {4}: no interest rate can make them redeem it.",
      "{0} pagaments de {1} sumen {2}, {3} el deute de {4}: cap tipus d'interès no pot fer que l'amortitzin.",
      "{0} pagos de {1} suman {2}, {3} la deuda de {4}: ningún tipo de interés puede hacer que la amorticen."}},
    {"less than", {"less than", "menys que", "menos que"}},
    {"no more than", {"no more than", "no més que", "no más que"}},
    {"payments above 90",
     {"{0} payments of {1} would redeem {2} only at a rate above 90 %: the search looks for rates between 0 and "
      "90 % only.",
      "{0} pagaments de {1} només amortitzarien {2} amb un interès de més del 90 %: la cerca només mira interessos "
      "entre 0 i 90 %.",
      "{0} pagos de {1} solo amortizarían {2} con un interés de más del 90 %: la búsqueda solo mira intereses "
      "entre 0 y 90 %."}},
    {"not chosen",
     {"{0} ratios fit these data ({1}) and none was chosen, so the run ended without a result.",
      "{0} raons encaixen amb aquestes dades ({1}) i no se n'ha triat cap, així que el càlcul ha acabat sense "
      "resultat.",
      "{0} razones encajan con estos datos ({1}) y no se ha elegido ninguna, así que el cálculo ha terminado sin "
      "resultado."}},
    {"k unreadable",
     {"The number of terms to insert, k, is not a whole number: k counts the means placed between a and b.",
      "El nombre de termes que cal intercalar, k, no és un nombre enter: k compta les mitjanes posades entre a i b.",
      "El número de términos que hay que intercalar, k, no es un número entero: k cuenta los medios puestos entre "
      "a y b."}},
    {"end unreadable",
     {"{0} gives no number: both ends a and b are needed to interpolate between them.",
      "{0} no dona cap nombre: calen els dos extrems a i b per intercalar-hi termes.",
      "{0} no da ningún número: hacen falta los dos extremos a y b para intercalar términos entre ellos."}},
    {"sum unreadable",
     {"S gives no number: the sum row works from S and two other quantities.",
      "S no dona cap nombre: la fila de la suma treballa amb S i dues altres quantitats.",
      "S no da ningún número: la fila de la suma trabaja con S y otras dos cantidades."}},
    {"field unreadable",
     {"{0} is filled but gives no number: on the sum row every filled field must be a number.",
      "{0} és ple però no dona cap nombre: a la fila de la suma cada camp ple ha de ser un nombre.",
      "{0} está lleno pero no da ningún número: en la fila de la suma cada campo lleno debe ser un número."}},
    {"capital must grow",
     {"The final capital C = {0} is not greater than the initial capital c = {1}: interest only makes a capital "
      "grow, so no positive rate turns c into C.",
      "El capital final C = {0} no és més gran que el capital inicial c = {1}: l'interès només fa créixer un "
      "capital, així que cap tipus positiu no converteix c en C.",
      "El capital final C = {0} no es mayor que el capital inicial c = {1}: el interés solo hace crecer un "
      "capital, así que ningún tipo positivo convierte c en C."}},
    {"odd across zero",
     {"a = {0} and b = {1} have opposite signs, so the ratio is negative and the terms alternate in sign; with "
      "k = {2} means, b = a·r^{3} is an even power and keeps the sign of a. k must be even.",
      "a = {0} i b = {1} tenen signes oposats, així que la raó és negativa i el signe dels termes alterna; amb "
      "k = {2} mitjanes, b = a·r^{3} és una potència parella i manté el signe de a. k ha de ser parell.",
      "a = {0} y b = {1} tienen signos opuestos, así que la razón es negativa y el signo de los términos alterna; "
      "con k = {2} medios, b = a·r^{3} es una potencia par y mantiene el signo de a. k debe ser par."}},
};

std::string T(const Run& run, std::string_view id, const std::vector<std::string>& args = {}) {
    for (const Text& t : kTexts)
        if (t.id == id) return Fill(t.text[static_cast<std::size_t>(LanguageSlot(run.language))], args);
    return {};
}

// A quantity and its number as the case shows it: "a1 = 2", "C = 1000 €".
std::string Named(const Run& run, int q) {
    const double v = run.v[static_cast<std::size_t>(q)];
    const bool money = run.c >= 4 && (q == 0 || q == 3);
    return QuantityName(run, q) + " = " + (money ? Amount(run, v) : Plain(v));
}

std::string Given(const Run& run) {
    std::string list;
    for (char d : run.key) {
        if (d < '0' || d > '5') continue;
        list += (list.empty() ? "" : ", ") + Named(run, d - '0');
    }
    return list.empty() ? std::string() : " (" + list + ")";
}

std::string TooFew(const Run& run) {
    std::string key = run.key;
    const bool sumRow = run.c == 2 && key.find('5') != std::string::npos;
    if (sumRow) key.pop_back();
    Run shown = run;
    shown.key = key;
    return T(run, sumRow ? "few sum row" : "few", {std::to_string(key.size()), Given(shown)});
}

// The step a refusal stopped at: the quantity the trace names, else the first that is not a
// number, else none.
std::string FailedStep(const Run& run) {
    int q = run.trace().field;
    if (run.c == 1 || run.c == 3) q = 3;
    if (q < 0)
        for (const cases::Computed& x : run.trace().computed)
            if (!std::isfinite(x.value)) {
                q = x.quantity;
                break;
            }
    if (q >= 0) {
        if (const std::optional<Formula> f = FormulaOf(run, q)) return T(run, "step", {f->generic, f->substituted});
    }
    return T(run, "no step");
}

std::string NoSolutions(const Run& run) {
    const auto& search = run.trace().search;
    if (run.c == 2) {
        if (!search) return T(run, "no step");
        std::string text = T(run, "no ratio", {search->equation, Plain(search->lower), Plain(search->upper)});
        if (run.key != "025" && run.key != "235") text += T(run, "sum row interval");
        return text;
    }
    // The annuities: C = a(1+i)((1+i)^t - 1)/i grows from a·t at i = 0, D = a(1 - (1+i)^-t)/i
    // falls from a·t; past a·t the other way no rate fits, else the rate lies above 90 %.
    const double amount = run.v[0], t = run.v[2], a = run.v[3];
    const double total = a * t;
    const std::string count = DecimalText(t, 2);
    if (run.c == 6) {
        if (total >= amount)
            return T(run, "deposits too much",
                     {count, Amount(run, a), Amount(run, total), T(run, total > amount ? "more than" : "as much as"),
                      Amount(run, amount)});
        return T(run, "deposits above 90", {count, Amount(run, a), Amount(run, amount)});
    }
    if (total <= amount)
        return T(run, "payments too little",
                 {count, Amount(run, a), Amount(run, total), T(run, total < amount ? "less than" : "no more than"),
                  Amount(run, amount)});
    return T(run, "payments above 90", {count, Amount(run, a), Amount(run, amount)});
}

}  // namespace

std::string Reason(const Run& run) {
    const cases::Trace& t = run.trace();
    switch (t.stop) {
        case Stop::None: return {};
        case Stop::TooFewData: return TooFew(run);
        case Stop::ZeroDifference: return T(run, "d zero");
        case Stop::CountBelowTwo: return T(run, "n below two", {Plain(t.value)});
        case Stop::RatioIsOne: return T(run, "r one");
        case Stop::NotPositive: return T(run, "not positive", {QuantityName(run, t.field), Plain(t.value)});
        case Stop::NotWhole: {
            const std::optional<Formula> f = FormulaOf(run, 2);
            const std::string step = f ? f->generic + " = " + f->substituted.substr(f->substituted.find('=') + 2) : "n";
            return T(run, "not whole", {step, DecimalText(t.value, 3)});
        }
        case Stop::NoRealRoot: {
            const double k = run.k, ak = run.v[0], an = run.v[3], sn = run.v[4];
            const double a = an + ak, b = (1 - 2 * k) * an - 2 * sn - ak, c = 2 * k * sn;
            return T(run, "no real root", {In(a), In(b), In(c), Plain(b * b - 4 * a * c)});
        }
        case Stop::NotCalculable: return FailedStep(run);
        case Stop::TooManyTerms: {
            const int q = t.field >= 0 ? t.field : 2;
            return T(run, "too many", {QuantityName(run, q), Plain(t.value)});
        }
        case Stop::NotDetermined: return T(run, "not determined", {Named(run, 0), Plain(run.v[1]), Plain(run.v[5])});
        case Stop::NoRule: {
            const int other = run.key == "035" ? 3 : 4;
            return T(run, "no rule", {Plain(run.v[5]), Named(run, 0), Named(run, other)});
        }
        case Stop::RatioAboveOne: {
            const auto& v = run.v;
            const std::string s = In(v[5]), sn = In(v[4]);
            std::string shown = std::string("(").append(s).append(" - ").append(sn).append(")/(");
            shown.append(s).append(" - ").append(sn).append(" + ").append(In(v[3])).append(")");
            return T(run, "r above one", {shown, Plain(t.value)});
        }
        case Stop::NoSolutions: return NoSolutions(run);
        case Stop::ChoiceCancelled: {
            std::string roots;
            if (t.search)
                for (double r : t.search->roots) roots.append(roots.empty() ? "r = " : ", r = ").append(NumText(r, 5));
            return T(run, "not chosen", {std::to_string(t.search ? t.search->roots.size() : 0), roots});
        }
        case Stop::Unreadable:
            if (run.c == 1 || run.c == 3) return t.field == 0 ? T(run, "k unreadable") : T(run, "end unreadable", {QuantityName(run, t.field)});
            if (t.field == 5 || t.field < 0) return T(run, "sum unreadable");
            return T(run, "field unreadable", {QuantityName(run, t.field)});
        case Stop::CapitalMustGrow: return T(run, "capital must grow", {Amount(run, run.v[3]), Amount(run, run.v[0])});
        case Stop::OddAcrossZero:
            return T(run, "odd across zero",
                     {Plain(run.v[1]), Plain(run.v[2]), Plain(run.v[0]), std::to_string(static_cast<long>(run.v[0]) + 1)});
    }
    return {};
}

}  // namespace kalvero::solutions
