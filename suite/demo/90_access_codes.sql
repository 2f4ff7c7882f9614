-- Access codes of the demo users. Codes are stored scrambled, exactly as the
-- login and the validation dialogs send them: every demo user's code is "1234"
-- scrambled with the built-in seed and key (modEncryption::DefaultSeed,
-- modEncryption::DefaultKey). A test checks these literals against the
-- routine, so change them together with the seed or key.
UPDATE STATION.tbNurseUsers SET AccessCode = 'A78CEC65D5' WHERE EmployeeID = 'HN01';
UPDATE STATION.tbNurseUsers SET AccessCode = 'A78CEC65D5' WHERE EmployeeID = 'SN01';
UPDATE STATION.tbNurseUsers SET AccessCode = 'A78CEC65D5' WHERE EmployeeID = 'CL01';
UPDATE STATION.tbNurseUsers SET AccessCode = 'A78CEC65D5' WHERE EmployeeID = 'SV01';
UPDATE STATION.tbNurseUsers SET AccessCode = 'A78CEC65D5' WHERE EmployeeID = 'LB01';
