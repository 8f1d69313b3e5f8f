#!/usr/bin/env bash
# zelovit-advise end to end: the worked example's table, exit codes, messages,
# the JSON, and every ring's calculator numbers against zelovit-batch --raw.
# usage: advise_test.sh ADVISE... -- BATCH...   (each after its emulator when cross-built)
set -u
here=$(cd "$(dirname "$0")" && pwd)
advise=()
while [[ $1 != -- ]]; do advise+=("$1"); shift; done
shift
batch=("$@")
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() {  # name, expected, actual
  if [[ "$2" != "$3" ]]; then
    fail "$1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3")
  fi
}

worked=(--b=0,2 --supply=310 --freq=50 --load=12:2 --load=5:1 --load=24:0,5)

# The worked example: the whole table, byte for byte.
"${advise[@]}" "${worked[@]}" >"$tmp/worked.txt"
expect "worked example: exit status" 0 $?
diff -u "$here/advise/unchanged/worked.out" "$tmp/worked.txt" >"$tmp/worked.diff" || { fail "worked example table"; cat "$tmp/worked.diff"; }

# The same with each option spelt apart and the point as separator.
"${advise[@]}" --b 0.2 --supply 310 --freq 50 --load 12:2 --load 5:1 --load 24:0.5 >"$tmp/apart.txt"
cmp -s "$tmp/worked.txt" "$tmp/apart.txt" || fail "--opt value and '.' give another table"

# Exit status 1: no ring is adequate (К only, a load of 5 kW), or none that is fits.
"${advise[@]}" --b=0,2 --supply=310 --freq=50 --load=100:50 --series=К >"$tmp/none.txt"
expect "no adequate ring: exit status" 1 $?
grep -qx "Рекомендации нет: ни одно кольцо не достаточно" "$tmp/none.txt" || fail "no adequate ring: message"
printf 'tight\t40\t5\t20\n' >"$tmp/tight.rings"  # adequate, but the windings need a hole of 2 mm
"${advise[@]}" --b=0,2 --supply=310 --freq=50 --load=12:2 --rings="$tmp/tight.rings" --coat=1,5 >"$tmp/nofit.txt"
expect "nothing fits: exit status" 1 $?
grep -q "обмотки не влезают ни в одно достаточное кольцо" "$tmp/nofit.txt" || fail "nothing fits: message"

# Bad usage: exit 2 and one line on stderr naming the option or value.
bad_usage() {  # expected message, arguments...
  local message=$1
  shift
  "${advise[@]}" "$@" >"$tmp/out" 2>"$tmp/err"
  local status=$?
  expect "exit status for $*" 2 "$status"
  expect "message for $*" "zelovit-advise: $message (см. --help)" "$(cat "$tmp/err")"
  [[ ! -s $tmp/out ]] || fail "output on bad usage: $*"
}
bad_usage "--ku: «0,9» — допустимо от 0,05 до 0,7" "${worked[@]}" --ku=0,9
bad_usage "--freq: «fast» — не число" --b=0,2 --supply=310 --freq fast --load=12:2
bad_usage "--supply: «1e400» — слишком большое число" --b=0,2 --supply=1e400 --freq=50 --load=12:2
bad_usage "неизвестный параметр «--colour»" "${worked[@]}" --colour=red
bad_usage "--series: «W» — нет такой серии (К, R или TX)" "${worked[@]}" --series=К,W
bad_usage "не задан --supply=V" --b=0,2 --freq=50 --load=12:2
bad_usage "параметру --load нужно значение" --b=0,2 --supply=310 --freq=50 --load
bad_usage "параметр --freq задан дважды" "${worked[@]}" --freq=60
bad_usage "лишний аргумент «--all»" "${worked[@]}" -- --all
"${advise[@]}" -h | head -n1 | grep -q "^usage: zelovit-advise " || fail "-h: usage"

# Inputs that make no design: exit 2 and one Russian sentence naming the input.
no_design() {  # expected message, arguments...
  local message=$1
  shift
  "${advise[@]}" "$@" >"$tmp/out" 2>"$tmp/err"
  expect "exit status for $*" 2 "$?"
  expect "message for $*" "zelovit-advise: $message" "$(cat "$tmp/err")"
  [[ ! -s $tmp/out ]] || fail "output for a design that is none: $*"
}
no_design "Напряжение питания 3 В слишком мало: первичной обмотке остаётся Uпит/2 − 1,6 В, не больше нуля; нужно больше 3,2 В" \
  --b=0,2 --supply=3 --freq=50 --load=12:2
no_design "Ни одна нагрузка не потребляет ток: задайте ток хотя бы одной нагрузки" \
  --b=0,2 --supply=310 --freq=50 --load=12:0 --load=5:0
no_design "Частота 20000 кГц вне пределов подбора: допустимо от 0,001 до 10000 кГц" \
  --b=0,2 --supply=310 --freq=20000 --load=12:2
"${advise[@]}" --b=0,2 --supply=310 --freq=50 --load=12:2 --load=5:0 >/dev/null
expect "a sense winding of 0 A beside a load: exit status" 0 $?
printf '# only a comment\n\n' >"$tmp/empty.rings"
bad_usage "--rings: в файле «$tmp/empty.rings» нет ни одного кольца" "${worked[@]}" --rings="$tmp/empty.rings"

# The tolerance of the outputs: 20 % keeps the first count, 77 turns.
"${advise[@]}" "${worked[@]}" --tolerance=20 | grep -Eq "^Рекомендуется TX 25×15×10: .*, w1 = 77(;|$)" || fail "--tolerance=20: w1 = 77"
bad_usage "--tolerance: «25» — допустимо от 0,1 до 20" "${worked[@]}" --tolerance=25

# The insulation: triple-insulated secondaries on the mains by default, the
# distances for the winder, enamel alone within 60 V; the options.
"${advise[@]}" "${worked[@]}" >"$tmp/mains.txt"
grep -qx "Между выводами первичной и вторичных: путь утечки не меньше 6,2 мм, воздушный зазор не меньше 3 мм" "$tmp/mains.txt" || fail "310 V: distances"
grep -qx "Это цифры для намотки; соответствие стандарту они не подтверждают" "$tmp/mains.txt" || fail "310 V: no claim"
"${advise[@]}" --b=0,2 --supply=48 --freq=50 --load=12:2 >"$tmp/low.txt"
grep -q "^Изоляция: только эмаль провода; питание не выше 60 В$" "$tmp/low.txt" || fail "48 V: enamel"
! grep -q "^Внимание" "$tmp/low.txt" || fail "48 V: a warning"
"${advise[@]}" "${worked[@]}" --insulation=none | grep -qx "Внимание: нет усиленной изоляции между первичной и вторичными обмотками" || fail "none at 310 V: warning"
"${advise[@]}" "${worked[@]}" --insulation=tape --tape-layers=2 --tape-thickness=0,1 | grep -q "^Изоляция: первичная обмотка под лентой, 2 слоя по 0,1 мм внахлёст, 0,40 мм на сторону" || fail "tape"
bad_usage "--insulation: «paper» — нужно tiw, tape или none" "${worked[@]}" --insulation=paper
bad_usage "--tape-layers: «2,5» — нужно целое число, допустимо от 1 до 10" "${worked[@]}" --tape-layers=2,5
bad_usage "--leads: «-1» — допустимо от 0 до 1000" "${worked[@]}" --leads=-1

# The converter: a published EI33 half bridge on a ring of its section, PWM
# from 141 V, a centre tap; a range without regulation flagged; bad ranges.
printf 'EI33\t40\t27\t20\n' >"$tmp/ei33.rings"
pwm=(--b=0.15 --supply=141..311 --freq=50 --regulation=pwm --duty-max=0.98 --rectifier=centre-tap
  --diode-drop=1 --load=22:2 --load=18:1 --rings="$tmp/ei33.rings")
"${advise[@]}" "${pwm[@]}" >"$tmp/pwm.txt"
expect "pwm: exit status" 0 $?
grep -q "^вторичная 1  2 × 14 (отвод от середины) " "$tmp/pwm.txt" || fail "pwm: 2 × 14 turns"
grep -q "^Преобразователь: питание от 141 до 311 В, полумост с ШИМ-регулированием" "$tmp/pwm.txt" || fail "pwm: the converter"
"${advise[@]}" "${pwm[@]}" --json | grep -q '"regulation": "pwm"' || fail "pwm: JSON converter"
# The maker's part number of a ring listed in the material, in the JSON.
"${advise[@]}" --b=0.2 --supply=310 --freq=100 --load=5:0.05 --material=N87 --json |
  grep -q '"part_number": "B64290L0044X087"' || fail "JSON: the maker's part number"
"${advise[@]}" "${worked[@]/--supply=310/--supply=300..310}" | grep -q "^Внимание: при питании от 300 до 310 В выходы выходят из допуска ±3 %: вторичная 1 от 11,5 до 11,9 В" || fail "range under none: flag"
bad_usage "--supply: нижний предел «311» больше верхнего «141»" --b=0,2 --supply=311..141 --freq=50 --load=12:2
bad_usage "параметр --duty-max — только вместе с --regulation=pwm" "${worked[@]}" --duty-max=0,9
bad_usage "--rectifier: «full» — нужно ideal, bridge или centre-tap" "${worked[@]}" --rectifier=full
no_design "Напряжение питания 3 В слишком мало: первичной обмотке остаётся Uпит/2 − 1,6 В, не больше нуля; нужно больше 3,2 В" \
  --b=0,2 --supply=3..310 --freq=50 --load=12:2

# Output that cannot be written is an error, not a success: exit 2, one line on stderr.
for args in "--help" "--version" "${worked[*]}" "${worked[*]} --json"; do
  # shellcheck disable=SC2086
  "${advise[@]}" $args >/dev/full 2>"$tmp/err"
  status=$?
  expect "exit status writing to a full device: $args" 2 "$status"
  expect "message writing to a full device: $args" \
    "zelovit-advise: не удалось записать вывод: No space left on device" "$(cat "$tmp/err")"
done

# The user's rings: read alone without --series; a bad line names file, line and field.
printf '# drawer\nмоё\t32\t20\t9\nold\t28\t16\t9\n' >"$tmp/own.rings"
"${advise[@]}" "${worked[@]}" --rings="$tmp/own.rings" --all --json >"$tmp/own.json"
expect "own rings: exit status" 0 $?
names=$(python3 -c 'import json, sys; print(" ".join(r["name"] for r in json.load(open(sys.argv[1]))["rings"]))' "$tmp/own.json")
expect "own rings alone, smallest first" "old моё" "$names"
printf 'моё\t32\t20\t9\nold\t28\t1б\t9\n' >"$tmp/bad.rings"
bad_usage "Файл «$tmp/bad.rings», строка 2, поле d (внутренний диаметр): «1б» — не число" "${worked[@]}" --rings "$tmp/bad.rings"
bad_usage "--rings: не удалось прочитать «$tmp/missing»: No such file or directory" "${worked[@]}" --rings="$tmp/missing"
bad_usage "--rings: «$tmp» — это папка, а не файл" "${worked[@]}" --rings="$tmp"
printf 'моё\t32\t20\t9\n' >"$tmp/locked.rings"
chmod 000 "$tmp/locked.rings"
if [[ $(id -u) -ne 0 ]]; then  # root reads it anyway
  bad_usage "--rings: не удалось прочитать «$tmp/locked.rings»: Permission denied" "${worked[@]}" --rings="$tmp/locked.rings"
fi

# JSON: the keys, and the calculator's sixteen numbers of every ring equal to
# zelovit-batch --raw for the same twelve inputs, bit for bit.
check_json() {  # name, advise arguments...
  local name=$1
  shift
  "${advise[@]}" "$@" --all --json >"$tmp/all.json"
  python3 - "$tmp/all.json" "$tmp/lines.txt" <<'EOF' || fail "$name: JSON keys"
import json, sys
data = json.load(open(sys.argv[1]))
top = ["inputs", "options", "tolerance_pct", "insulation", "saturation_limit_t", "saturation_limit_source",
       "skin_depth_mm", "recommended", "shortfall", "closest", "rings"]
ring_keys = ["name", "series", "outer_d_mm", "inner_d_mm", "height_mm", "verdict", "p_overall_w",
             "p_used_w", "b_actual_t", "fits", "fill_ratio", "hole_left_mm", "windings",
             "worst_deviation_pct", "saturates", "made_in_material", "warnings",
             "insulation_build_mm"]
winding_keys = ["turns_exact", "turns", "u_target_v", "u_actual_v", "wire_exact_mm", "wire_mm",
                "strands", "overall_d_mm", "insulated_d_mm", "layers", "length_m", "leads_mm",
                "cut_m", "copper_temp_c", "resistance_ohm", "porosity", "fr", "r_ac_ohm", "loss_w"]
# Every ring has every key; what cannot be known without a material is null.
thermal_keys = ["le_mm", "ae_mm2", "ve_cm3", "build_in_mm", "build_out_mm", "surface_cm2",
                "pv_mw_cm3", "core_loss_w", "copper_loss_w", "total_loss_w", "delta_t_k",
                "core_temp_c", "steady_state", "thermal_runaway", "lm_mh", "lm_min_mh",
                "lm_max_mh", "im_peak_a", "im_share", "warm_temp_c", "warm_mu_i", "warm_lm_mh",
                "warm_im_peak_a"]
missing = [k for k in top + ["material", "loss_note"] if k not in data]
missing += ["insulation." + k for k in ["construction", "reinforced_required", "creepage_mm",
            "clearance_mm", "test_voltage_v", "source"] if k not in data["insulation"]]
for ring in data["rings"]:
    missing += [ring["name"] + ":" + k for k in ring_keys + thermal_keys if k not in ring]
    if not data["material"] and any(ring.get(k) is not None for k in ["pv_mw_cm3", "lm_mh"]):
        missing.append(ring["name"] + ": loss or inductance without a material")
    if ring.get("warnings") and "suggested_b_t" not in ring: missing.append(ring["name"] + ":suggested_b_t")
    if ring["verdict"] == "error" and "error" not in ring: missing.append(ring["name"] + ":error")
    if ring["windings"] and ring["windings"][0]["turns"] is not None:
        search = ring.get("turns_search", {})
        missing += [ring["name"] + ":turns_search." + k for k in ["n1_min", "n1_max", "acceptable"]
                    if k not in search]
    for w in ring["windings"]:
        missing += [ring["name"] + ":" + k for k in winding_keys if k not in w]
if missing: sys.exit("missing keys: " + ", ".join(missing))
# One zelovit-batch line a ring: B; U1..U3; supply; D, d, h; I1..I3; F.
inputs = data["inputs"]
loads = inputs["loads"] + [{"voltage_v": 0, "current_a": 0}] * (3 - len(inputs["loads"]))
with open(sys.argv[2], "w") as out:
    for ring in data["rings"]:
        fields = [inputs["b_max_t"]] + [l["voltage_v"] for l in loads] + [inputs["u_supply_v"],
                  ring["outer_d_mm"], ring["inner_d_mm"], ring["height_mm"]] + \
                 [l["current_a"] for l in loads] + [inputs["f_khz"]]
        out.write("\t".join(repr(float(v)) for v in fields) + "\n")
EOF
  "${batch[@]}" --separator=. --raw "$tmp/lines.txt" >"$tmp/raw.txt"
  python3 - "$tmp/all.json" "$tmp/raw.txt" <<'EOF' || fail "$name: calculator numbers differ from zelovit-batch --raw"
import json, struct, sys
data = json.load(open(sys.argv[1]))
raw = [line.rstrip("\n").split("\t") for line in open(sys.argv[2])]
kinds = {"adequate": "adequate", "too_small": "too_small",
         "Invalid floating point operation.": "EInvalidOp",
         "Floating point division by zero.": "EZeroDivide", "Floating point overflow.": "EOverflow"}
bits = lambda v: None if v is None else struct.pack("<d", float(v))
used = [i for i, l in enumerate(data["inputs"]["loads"])]
bad = 0
for ring, line in zip(data["rings"], raw, strict=True):
    kind = kinds[ring["error"]] if ring["verdict"] == "error" else ring["verdict"]
    ours = {"kind": kind, "p_load": ring["p_load_w"], "p_used": ring["p_used_w"],
            "s_core": ring["s_core_cm2"], "s_window": ring["s_window_cm2"],
            "p_overall": ring["p_overall_w"], "u_primary": ring["u_primary_v"],
            "i_primary": ring["i_primary_a"]}
    names = ["f_hz", "p_load", "p_used", "s_core", "s_window", "p_overall", "u_primary", "w_primary",
             "i_primary", "d_primary", "w_secondary1", "w_secondary2", "w_secondary3",
             "d_secondary1", "d_secondary2", "d_secondary3"]
    theirs = {"kind": line[0]}
    theirs.update({n: (None if v == "-" else v) for n, v in zip(names, line[1:])})
    for k, w in enumerate(ring["windings"]):
        n = w["name"]
        turns, wire = ("w_primary", "d_primary") if n == "primary" else \
                      ("w_secondary" + n[-1], "d_secondary" + n[-1])
        ours[turns], ours[wire] = w["turns_exact"], w["wire_exact_mm"]
    if ring["verdict"] == "adequate" and len(ring["windings"]) != 1 + len(used): bad += 1
    for key, value in ours.items():
        same = value == theirs[key] if key == "kind" else bits(value) == bits(theirs[key])
        if not same:
            print(ring["name"], key, value, "zelovit-batch:", theirs[key])
            bad += 1
    # An unused secondary: zero turns and wire in the calculator, no winding in the advice.
    if ring["verdict"] == "adequate":
        for k in range(len(used), 3):
            if theirs["w_secondary%d" % (k + 1)] != "0": bad += 1
print(len(raw), "rings compared")
sys.exit(bad > 0)
EOF
}
check_json "worked example" "${worked[@]}"
check_json "one load, odd numbers" --b=0,23 --supply=297,5 --freq=33,3 --load=13,8:3,7 --temp=100
check_json "loads beyond the double range: every ring faults" --b=0,2 --supply=310 --freq=50 --load=1e300:1e300
check_json "own rings beside a series" "${worked[@]}" --rings="$tmp/own.rings" --series=TX
check_json "N87 at 100 kHz" --b=0,2 --supply=310 --freq=100 --load=12:2 --load=5:1 --load=24:0,5 --material=N87

# A material: the loss columns and the warnings; without loss data, a note saying so.
"${advise[@]}" --b=0,2 --supply=310 --freq=100 --load=12:2 --load=5:1 --load=24:0,5 --material=n87 --max-rise=1 >"$tmp/n87.txt"
grep -qx "Внимание: перегрев: нагрев [0-9,]* K выше допустимых 1 K" "$tmp/n87.txt" || fail "N87 at 100 kHz: warning"
grep -q "^Рекомендации нет: ни одно кольцо, в которое влезают обмотки, не укладывается в нагрев 1 K$" "$tmp/n87.txt" || fail "N87 at 100 kHz: reason"
"${advise[@]}" --b=0,1 --supply=310 --freq=250 --load=12:2 --material=3C90 >"$tmp/3c90.txt"
grep -qx "Потери в сердечнике и нагрев не оценены: нет данных для этой частоты" "$tmp/3c90.txt" || fail "3C90 at 250 kHz: note"
"${advise[@]}" "${worked[@]}" --material=2000нм --json >"$tmp/nm.json"
grep -q '"loss_note": "нет данных о потерях для этого материала"' "$tmp/nm.json" || fail "2000НМ: note"
grep -q '"heat_checked": "copper_only"' "$tmp/nm.json" || fail "2000НМ: heat checked on the copper alone"
"${advise[@]}" --b=0,2 --supply=310 --freq=100 --load=12:2 --material=N87 --json | grep -q '"heat_checked": "core_and_copper"' || fail "N87 at 100 kHz: heat checked on core and copper"
python3 -c 'import json, sys; m = json.load(open(sys.argv[1]))["material"]; sys.exit(m["name"] != "2000НМ" or m["rows"] != [] or m["bsat_100c_t"] is not None)' "$tmp/nm.json" || fail "2000НМ: material"
bad_usage "--material: «N88» — нет такого материала (N87, N97, N27, 3C90, 3C94, 3F3, 2000НМ, 2500НМС)" "${worked[@]}" --material=N88
bad_usage "--max-rise: «0» — допустимо от 1 до 200" "${worked[@]}" --material=N87 --max-rise=0

# A design saved by the advisor window: its options as if typed, the command line's taking
# their place; its own rings, only those when it says so; a damaged one named, key by key.
cat >"$tmp/worked.zelovit" <<'DESIGN'
{
  "format": "zelovit-design",
  "version": 1,
  "options": {"b": "0,2", "supply": "310", "freq": "50", "load": ["12:2", "5:1", "24:0,5"],
              "ku": "0,3", "grade": "2", "temp": "20", "coat": "0,1", "series": "К,R,TX"},
  "only_own": false,
  "ring": "TX 25×15×10",
  "rings": []
}
DESIGN
"${advise[@]}" --design="$tmp/worked.zelovit" >"$tmp/design.txt" 2>"$tmp/err"
expect "design: exit status" 0 $?
cmp -s "$tmp/worked.txt" "$tmp/design.txt" || fail "a design of the worked example gives another table"
[[ ! -s $tmp/err ]] || fail "design: stderr $(cat "$tmp/err")"
"${advise[@]}" --design "$tmp/worked.zelovit" --freq=100 --load=12:2 >"$tmp/over.txt"
"${advise[@]}" --b=0,2 --supply=310 --freq=100 --load=12:2 >"$tmp/typed.txt"
cmp -s "$tmp/over.txt" "$tmp/typed.txt" || fail "options beside a design do not take the place of its values"
cat >"$tmp/own.zelovit" <<'DESIGN'
{"format": "zelovit-design", "version": 2, "options": {"b": "0,2", "supply": "310", "freq": "50",
 "load": "12:2", "colour": "red"}, "only_own": true,
 "rings": [{"name": "моё", "D": 32, "d": 20, "h": 9, "quantity": 2, "material": "N87"}]}
DESIGN
"${advise[@]}" --design="$tmp/own.zelovit" >"$tmp/own.txt" 2>"$tmp/err"
expect "own design: exit status" 0 $?
grep -q "^Рекомендуется моё: " "$tmp/own.txt" || fail "own design: not the own ring"
expect "own design: what was skipped" \
  "zelovit-advise: Файл «$tmp/own.zelovit» записан более новой версией программы (2): пропущено «options.colour»" \
  "$(cat "$tmp/err")"
printf '{"format": "zelovit-design", "version": 1, "options": {"ku": 0.3}}' >"$tmp/bad.zelovit"
bad_usage "Файл «$tmp/bad.zelovit»: «options.ku» — нужна строка или список строк, а здесь число" --design="$tmp/bad.zelovit"
printf '{"format": "zelovit-design", "version": 1, "options": {"b": "0,2", "ku": "0,9"}}' >"$tmp/range.zelovit"
bad_usage "Файл «$tmp/range.zelovit»: --ku: «0,9» — допустимо от 0,05 до 0,7" --design="$tmp/range.zelovit"
bad_usage "не задан --supply=V" --design="$tmp/range.zelovit" --ku=0,3
bad_usage "--design: не удалось прочитать «$tmp/missing.zelovit»: No such file or directory" --design="$tmp/missing.zelovit"

# The user's own materials: looked up before the catalogue, with their source in
# the report and the JSON; a bad file names file, line and field.
printf '# from my handbook\nmaterial\tМой\t0,35\t2000\t20\t120\tСправочник, табл. 1\nloss\t10\t200\t2,5\t1,3\t2,6\t100\n' >"$tmp/own.materials"
"${advise[@]}" "${worked[@]}" --materials="$tmp/own.materials" --material=мой >"$tmp/mine.txt"
expect "own material: exit status" 0 $?
grep -qx "Данные материала: Справочник, табл. 1" "$tmp/mine.txt" || fail "own material: source"
grep -q "^Нагрев [0-9,]* K: сердечник и обмотки" "$tmp/mine.txt" || fail "own material: rise"
"${advise[@]}" "${worked[@]}" --materials="$tmp/own.materials" --material=мой --json >"$tmp/mine.json"
python3 -c 'import json, sys; m = json.load(open(sys.argv[1]))["material"]; sys.exit(m["name"] != "Мой" or len(m["rows"]) != 1 or m["rows"][0]["fixed_temp_c"] != 100)' "$tmp/mine.json" || fail "own material: JSON"
printf 'material\tМой\t0,35\t2000\t20\t120\tx\nloss\t10\t200\tx\t1,3\t2,6\t100\n' >"$tmp/bad.materials"
bad_usage "Файл «$tmp/bad.materials», строка 2, поле k: «x» — не число" "${worked[@]}" --materials="$tmp/bad.materials" --material=мой
bad_usage "--materials: не удалось прочитать «$tmp/missing»: No such file or directory" "${worked[@]}" --materials="$tmp/missing"
bad_usage "--material: «нет» — нет такого материала (Мой; N87, N97, N27, 3C90, 3C94, 3F3, 2000НМ, 2500НМС)" "${worked[@]}" --materials="$tmp/own.materials" --material=нет

# A design naming one of the user's materials takes it from --materials beside it.
printf '{"format": "zelovit-design", "version": 1, "options": {"b": "0,2", "supply": "310", "freq": "50", "load": "12:2", "material": "Мой"}}' >"$tmp/mine.zelovit"
"${advise[@]}" --design="$tmp/mine.zelovit" --materials="$tmp/own.materials" >"$tmp/mine-design.txt"
grep -qx "Данные материала: Справочник, табл. 1" "$tmp/mine-design.txt" || fail "design with an own material: source"
bad_usage "--material: «Мой» — нет такого материала (N87, N97, N27, 3C90, 3C94, 3F3, 2000НМ, 2500НМС)" --design="$tmp/mine.zelovit"

echo "$failures failed"
exit $((failures > 0))
